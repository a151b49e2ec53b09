/*
 * Turns a game in progress into JSON text and back, and judges whether a record read back can be
 * played on. Writing goes field by field into one object, with floats passed through their
 * shortest decimal form; reading goes through small typed readers that throw on a wrong type or
 * range, and FromJson turns the exception into an empty result and a message. Reading checks each
 * field by itself, while FitsBoard checks the blocks and launcher levels against a board's size,
 * so a record that parses may still be unplayable there.
 */
#include "data/GameProgressData.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <set>
#include <stdexcept>

#include "data/RecordJson.h"

namespace {

using record_json::Json;
using record_json::ReadInt;

}  // namespace

// The fewest significant digits that read back as the same float, each count rounded
// correctly by printf: std::to_chars's shortest form, which not every standard library has
// for floating point (the browser build's does not). Like it, a whole number whose plain
// digits are no longer than the scientific form is written whole ("33597904", not
// "3.35979e+07": a different number that reads back as the same float).
std::string ShortestFloatText(float f) {
  char text[48];
  if (!std::isfinite(f)) {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return text;
  }
  // Tries 1 to 8 digits and stops at the first that reads back equal: 0.1f stops at one digit,
  // "0.1". If none does, the loop ends with 9 digits, which is enough for every float.
  int digits = 1;
  for (; digits < std::numeric_limits<float>::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(text, nullptr) == f) break;
  }
  // Needed for the case where the loop ran out: the text then still holds the 8-digit attempt.
  std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
  const double d = f;
  // With 100 the one-digit form is "1e+02", longer than "100", so "100" is returned; 1e10f keeps
  // "1e+10" because its whole form has 11 characters. Zero is left out and stays as %g wrote it.
  if (d == std::floor(d) && std::fabs(d) >= 1) {
    char scientific[48], whole[48];
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, d);
    std::snprintf(whole, sizeof whole, "%.0f", d);
    if (std::strlen(whole) <= std::strlen(scientific)) return whole;
  }
  return text;
}

namespace {

// The float's shortest decimal form as a double, so that 0.1f is written "0.1" rather than the
// digits of its binary value, and reads back as the same float.
double JsonFloat(float f) { return std::strtod(ShortestFloatText(f).c_str(), nullptr); }

[[noreturn]] void Fail(const std::string& name, const char* what) {
  throw std::invalid_argument(name + " " + what);
}

// Null means the name is absent, and the readers below then leave the field at its default. A
// member that is present with the wrong type is an error instead.
const Json* Member(const Json& j, const char* name) {
  const auto it = j.find(name);
  return it == j.end() ? nullptr : &*it;
}

void ReadFlag(const Json& j, const char* name, bool& out) {
  if (const Json* v = Member(j, name)) {
    if (!v->is_boolean()) Fail(name, "is not true or false");
    out = v->get<bool>();
  }
}

// Accepts the integers 0 to `last`, so `last` must be the enum's highest value; an enumerator
// added after it is refused until the callers pass the new one.
template <class Enum>
void ReadEnum(const Json& j, const char* name, Enum& out, Enum last) {
  if (const Json* v = Member(j, name)) {
    const int n = record_json::ToInt(*v, name);
    if (n < 0 || n > static_cast<int>(last)) Fail(name, "is not a known value");
    out = static_cast<Enum>(n);
  }
}

void ReadFloat(const Json& j, const char* name, float& out) {
  if (const Json* v = Member(j, name)) {
    if (!v->is_number()) Fail(name, "is not a number");
    const double d = v->get<double>();
    // Written as a negated comparison so that NaN, which compares false, is refused too. It also
    // keeps the cast below within float's range.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) Fail(name, "is out of range");
    out = static_cast<float>(d);
  }
}

void RequireObject(const Json& v, const std::string& name) {
  if (!v.is_object()) Fail(name, "is not an object");
}

Json HexagonToJson(const HexagonData& h) {
  Json j = Json::object();
  j["index"] = h.index;
  j["num"] = h.num;
  j["first"] = h.first;
  j["hasCoin"] = h.hasCoin;
  // Stored as a number, so renumbering the enumerators changes what existing saves mean.
  j["state"] = static_cast<int>(h.state);
  return j;
}

HexagonData HexagonFromJson(const Json& j) {
  RequireObject(j, "a list_Hexagon entry");
  HexagonData h;
  ReadInt(j, "index", h.index);
  ReadInt(j, "num", h.num);
  ReadFlag(j, "first", h.first);
  ReadFlag(j, "hasCoin", h.hasCoin);
  ReadEnum(j, "state", h.state, HexagonState::MERGE);
  return h;
}

}  // namespace

void GameProgressData::Clear() { *this = GameProgressData(); }

std::string GameProgressData::ToJson() const {
  Json j = Json::object();
  j["state"] = static_cast<int>(state);
  j["previousState"] = static_cast<int>(previousState);
  j["score"] = score;
  j["reviveCount"] = reviveCount;
  j["bestScoreInit"] = bestScoreInit;
  j["bestScoreShow"] = bestScoreShow;
  j["nextBlock"] = nextBlock;
  j["collectNum"] = collectNum;
  Json list = Json::array();
  for (const HexagonData& h : list_Hexagon) list.push_back(HexagonToJson(h));
  j["list_Hexagon"] = std::move(list);
  Json pos = Json::object();
  pos["x"] = JsonFloat(mapPos.x);
  pos["y"] = JsonFloat(mapPos.y);
  j["mapPos"] = std::move(pos);
  j["lastRow"] = lastRow;
  j["currentNum"] = currentNum;
  j["nextNum"] = nextNum;
  j["numRange"] = numRange;
  return record_json::Dump(j);
}

std::optional<GameProgressData> GameProgressData::FromJson(const std::string& text, std::string* error) {
  try {
    const Json j = record_json::ParseObject(text);
    // Filled locally, so a failure halfway, even in one block entry, yields no partial record.
    GameProgressData d;
    ReadEnum(j, "state", d.state, GameState::GAMEOVER);
    ReadEnum(j, "previousState", d.previousState, GameState::GAMEOVER);
    record_json::ReadObject(j, "score", d.score);
    ReadInt(j, "reviveCount", d.reviveCount);
    ReadInt(j, "bestScoreInit", d.bestScoreInit);
    ReadFlag(j, "bestScoreShow", d.bestScoreShow);
    ReadFlag(j, "nextBlock", d.nextBlock);
    ReadInt(j, "collectNum", d.collectNum);
    if (const Json* v = Member(j, "list_Hexagon")) {
      if (!v->is_array()) Fail("list_Hexagon", "is not a list");
      for (const Json& entry : *v) d.list_Hexagon.push_back(HexagonFromJson(entry));
    }
    if (const Json* v = Member(j, "mapPos")) {
      RequireObject(*v, "mapPos");
      ReadFloat(*v, "x", d.mapPos.x);
      ReadFloat(*v, "y", d.mapPos.y);
    }
    ReadInt(j, "lastRow", d.lastRow);
    ReadInt(j, "currentNum", d.currentNum);
    ReadInt(j, "nextNum", d.nextNum);
    ReadInt(j, "numRange", d.numRange);
    return d;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

bool GameProgressData::FitsBoard(int width, int height, std::string* error) const {
  const auto refuse = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // The board's last row holds no saved block: 5 by 10 gives 45 cells, indices 0 to 44. The limit
  // on lastRow below, height - 2, is the same bound as a row index.
  const int playableCells = width * (height - 1);
  std::set<int> used;
  for (const HexagonData& h : list_Hexagon) {
    const std::string cell = "cell " + std::to_string(h.index);
    if (h.index < 0 || h.index >= playableCells) return refuse("names " + cell + ", which is not on the board");
    if (!used.insert(h.index).second) return refuse("puts two blocks on " + cell);
    if (h.num < 0 || h.num > kTopLevel) return refuse("gives " + cell + " the level " + std::to_string(h.num));
  }
  if (lastRow < 0 || lastRow > height - 2) return refuse("has lastRow " + std::to_string(lastRow));
  // nextNum alone may be -1. numRange may be one above the top level, the count of levels 0 to
  // kTopLevel.
  if (currentNum < 0 || currentNum > kTopLevel || nextNum < -1 || nextNum > kTopLevel || numRange < 1 ||
      numRange > kTopLevel + 1)
    return refuse("has the launcher levels " + std::to_string(currentNum) + ", " + std::to_string(nextNum) +
                  " of " + std::to_string(numRange));
  return true;
}

bool GameProgressData::Resumable() const {
  return state != GameState::NONE && state != GameState::REVIVE && state != GameState::GAMEOVER;
}

GameState GameProgressData::ResumePreviousState() const {
  switch (state) {
    // These two states interrupt another, so the one saved beneath them is what to return to.
    case GameState::ITEM:
    case GameState::PAUSE: return previousState;
    case GameState::FIRSTSHOOT: return GameState::FIRSTSHOOT;
    default: return GameState::SHOOT;
  }
}
