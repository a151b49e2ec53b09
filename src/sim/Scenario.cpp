/*
 * Turns a scenario's JSON text into a Scenario, or throws a ScenarioError that names the place of
 * the first problem found. ParseScenario checks the size and syntax, then hands each top-level
 * member to its own parser; these rest on the small checked readers Int, Number, Bool and Object.
 * Members left out keep the defaults of the setup structs, and unknown members are refused.
 * Nothing is run here: steps are only checked and recorded, in list order.
 */
#include "sim/Scenario.h"

#include <nlohmann/json.hpp>
#include <cstdint>
#include <cstdio>
#include <set>

#include "platform/backend/FaultyTransport.h"

namespace sim {

namespace {

using nlohmann::json;

// Being noreturn, it lets callers read on after a failed check without a return of their own. The
// message joins path and reason, as in "board[2]: needs an index".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ScenarioError(where + ": " + what);
}

// Reads through 64 bits, so 3000000000 meets the range test instead of being narrowed to an int
// first. A value written as 3.0 is a floating number in JSON and is refused.
int Int(const json& j, const std::string& where, int min, int max) {
  if (!j.is_number_integer()) Fail(where, "must be an integer");
  const auto v = j.get<int64_t>();
  if (v < min || v > max)
    Fail(where, "must be from " + std::to_string(min) + " to " + std::to_string(max));
  return static_cast<int>(v);
}

float Number(const json& j, const std::string& where, float min, float max) {
  if (!j.is_number()) Fail(where, "must be a number");
  const double v = j.get<double>();
  // The range is tested in double, before narrowing to float. The negated form also refuses a NaN,
  // for which both comparisons are false.
  if (!(v >= min && v <= max))
    Fail(where, "must be from " + std::to_string(min) + " to " + std::to_string(max));
  return static_cast<float>(v);
}

bool Bool(const json& j, const std::string& where) {
  if (!j.is_boolean()) Fail(where, "must be true or false");
  return j.get<bool>();
}

// Refuses members outside the known list, so a misspelt name fails instead of silently leaving a
// default. Returns its argument, so a caller can check and bind in one expression.
const json& Object(const json& j, const std::string& where, std::initializer_list<const char*> known) {
  if (!j.is_object()) Fail(where, "must be an object");
  for (const auto& [key, value] : j.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) Fail(where, "unknown member \"" + key + "\"");
  }
  return j;
}

WeeklySetup ParseWeekly(const json& j) {
  WeeklySetup w;
  if (j.is_string()) {
    if (j != "collected") Fail("player.weekly", "must be \"collected\" or {\"weekendStartDay\", \"weekendGet\"}");
    w.collected = true;
    return w;
  }
  Object(j, "player.weekly", {"weekendStartDay", "weekendGet"});
  // The test must come before the read: operator[] on a const json with a missing key is
  // undefined. The other parsers here guard their optional members the same way.
  if (!j.contains("weekendStartDay")) Fail("player.weekly", "needs weekendStartDay");
  w.weekendStartDay = Int(j["weekendStartDay"], "player.weekly.weekendStartDay", -1000000, 1000000);
  if (j.contains("weekendGet")) w.weekendGet = Int(j["weekendGet"], "player.weekly.weekendGet", 0, 7);
  return w;
}

DailySetup ParseDaily(const json& j) {
  Object(j, "player.daily", {"day", "count"});
  DailySetup d;
  if (j.contains("day")) d.day = Int(j["day"], "player.daily.day", 0, 1000000);
  if (j.contains("count")) d.count = Int(j["count"], "player.daily.count", 0, 3);
  return d;
}

PlayerSetup ParsePlayer(const json& j) {
  Object(j, "player", {"coin", "hammer", "changer", "bestScore", "tutorial", "weekly", "daily"});
  PlayerSetup p;
  constexpr int kMax = 2000000000;
  if (j.contains("coin")) p.coin = Int(j["coin"], "player.coin", 0, kMax);
  if (j.contains("hammer")) p.hammer = Int(j["hammer"], "player.hammer", 0, kMax);
  if (j.contains("changer")) p.changer = Int(j["changer"], "player.changer", 0, kMax);
  if (j.contains("bestScore")) p.bestScore = Int(j["bestScore"], "player.bestScore", 0, kMax);
  if (j.contains("tutorial")) p.tutorial = Bool(j["tutorial"], "player.tutorial");
  if (j.contains("weekly")) p.weekly = ParseWeekly(j["weekly"]);
  if (j.contains("daily")) p.daily = ParseDaily(j["daily"]);
  return p;
}

std::vector<BlockSetup> ParseBoard(const json& j) {
  if (!j.is_array()) Fail("board", "must be a list of blocks");
  std::vector<BlockSetup> blocks;
  std::set<int> seen;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string where = "board[" + std::to_string(i) + "]";
    Object(j[i], where, {"index", "num", "coin"});
    if (!j[i].contains("index")) Fail(where, "needs an index");
    BlockSetup b;
    b.index = Int(j[i]["index"], where + ".index", 0, kPlayableCells - 1);
    // insert reports false for a cell already in the set, so one board cannot put two blocks on a
    // cell.
    if (!seen.insert(b.index).second) Fail(where, "cell " + std::to_string(b.index) + " is given twice");
    if (j[i].contains("num")) b.num = Int(j[i]["num"], where + ".num", 0, kMaxLevel);
    if (j[i].contains("coin")) b.coin = Bool(j[i]["coin"], where + ".coin");
    blocks.push_back(b);
  }
  return blocks;
}

LauncherSetup ParseLauncher(const json& j, const std::string& where) {
  Object(j, where, {"current", "next", "numRange", "coin"});
  LauncherSetup l;
  if (j.contains("current")) l.current = Int(j["current"], where + ".current", 0, kMaxLevel);
  if (j.contains("next")) l.next = Int(j["next"], where + ".next", 0, kMaxLevel);
  // numRange may go one past kMaxLevel, where current and next stop at kMaxLevel, and it cannot be
  // 0.
  if (j.contains("numRange")) l.numRange = Int(j["numRange"], where + ".numRange", 1, kMaxLevel + 1);
  if (j.contains("coin")) l.coin = Bool(j["coin"], where + ".coin");
  return l;
}

// Days from 1970-01-01 to the civil date y-m-d (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Counts years from March, so that a leap day falls at the end of its year; January and February
  // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  // Integer division rounds towards zero, so negative years are shifted by 399 to round down: -1
  // gives era -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The fraction yields the days before the month, counted from March: April, as 1, gives 155 / 5
  // = 31 and May, as 2, gives 308 / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // By these rules 2000 is a leap year and 2100 is not.
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// "YYYY-MM-DDTHH:MM:SSZ" as seconds since 1970-01-01 UTC.
int64_t ParseUtc(const json& j, const std::string& where) {
  // A value that is not a string becomes an empty text and fails the length test below, so it gets
  // the same message as a badly written time.
  const std::string text = j.is_string() ? j.get<std::string>() : "";
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  char tail = 0;
  const bool read = text.size() == 20 &&
                    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail) == 7;
  // The order matters: the month is tested before DaysInMonth uses it as an index, and || stops at
  // the first failure. The seventh conversion took the character after the seconds, which has to
  // be Z.
  if (!read || tail != 'Z' || y < 1970 || y > 2200 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) ||
      h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 59)
    Fail(where, "must be a UTC time written as \"2027-01-05T23:59:50Z\"");
  // The day count is 64 bits wide, so the product is too. 2027-01-05T23:59:50Z is day 20823, and
  // 20823 * 86400 + 86390 gives 1799193590.
  return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec;
}

ClockSetup ParseClock(const json& j) {
  Object(j, "clock", {"start", "utcOffset"});
  ClockSetup c;
  if (!j.contains("start")) Fail("clock", "needs start");
  c.start = ParseUtc(j["start"], "clock.start");
  if (j.contains("utcOffset")) {
    // Hours east of UTC; zones of a half or a quarter hour are written as such (5.5, 5.75).
    const float hours = Number(j["utcOffset"], "clock.utcOffset", -12, 14);
    const double quarters = static_cast<double>(hours) * 4;
    // The cast drops any fraction, so only whole quarters compare equal. 5.75 gives 23 quarters
    // and 23 * 900 = 20700 seconds; 5.3 gives about 21.2 and is refused.
    if (quarters != static_cast<double>(static_cast<int>(quarters))) Fail("clock.utcOffset", "must be a whole number of quarter hours");
    c.utcOffsetSeconds = static_cast<int>(quarters) * 900;
  }
  return c;
}

std::vector<PrefSetup> ParsePrefs(const json& j) {
  if (!j.is_object()) Fail("prefs", "must be an object of preference keys");
  std::vector<PrefSetup> prefs;
  for (const auto& [key, value] : j.items()) {
    PrefSetup p;
    p.key = key;
    // Strings go to text and everything else must pass as a 32-bit integer, so true, null and 1.5
    // are refused.
    if (value.is_string())
      p.text = value.get<std::string>();
    else
      p.number = Int(value, "prefs." + key, INT32_MIN, INT32_MAX);
    prefs.push_back(p);
  }
  return prefs;
}

Step ParseStep(const json& j, size_t i) {
  const std::string where = "steps[" + std::to_string(i) + "]";
  // One member names the step; a press may add its "arg".
  const bool pressWithArg = j.is_object() && j.size() == 2 && j.contains("press") && j.contains("arg");
  if (!j.is_object() || (j.size() != 1 && !pressWithArg)) Fail(where, "must be an object with one member");
  // The press form is named outright because the json object keeps its keys sorted: begin() would
  // yield "arg" rather than "press".
  const std::string name = pressWithArg ? "press" : j.begin().key();
  const json& value = j.at(name);
  const std::string at = where + "." + name;
  Step s;
  if (name == "shoot") {
    s.kind = Step::Kind::Shoot;
    s.degrees = Number(value, at, -360, 360);
  } else if (name == "shootAt") {
    s.kind = Step::Kind::ShootAt;
    s.index = Int(value, at, 0, kPlayableCells - 1);
  } else if (name == "aim") {
    s.kind = Step::Kind::Aim;
    s.degrees = Number(value, at, -360, 360);
  } else if (name == "release") {
    s.kind = Step::Kind::Release;
    // Steps that carry no data take true as their value; false is refused rather than read as a
    // step that does nothing.
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "wait") {
    s.kind = Step::Kind::Wait;
    s.seconds = Number(value, at, 0, kMaxWaitSeconds);
  } else if (name == "back") {
    s.kind = Step::Kind::Back;
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "launcher") {
    s.kind = Step::Kind::Launcher;
    s.launcher = ParseLauncher(value, at);
  } else if (name == "autoplay") {
    s.kind = Step::Kind::Autoplay;
    Object(value, at, {"shots"});
    if (!value.contains("shots")) Fail(at, "needs shots");
    s.shots = Int(value["shots"], at + ".shots", 0, kMaxAutoplayShots);
  } else if (name == "tapCell") {
    s.kind = Step::Kind::TapCell;
    s.index = Int(value, at, 0, kPlayableCells - 1);
  } else if (name == "item") {
    s.kind = Step::Kind::Item;
    // The type is tested along with the value, and the comparison below then has only two texts to
    // tell apart.
    if (!value.is_string() || (value != "hammer" && value != "number")) Fail(at, "must be \"hammer\" or \"number\"");
    s.hammer = value == "hammer";
  } else if (name == "changeNumber") {
    s.kind = Step::Kind::ChangeNumber;
    s.level = Int(value, at, 0, kMaxLevel);
  } else if (name == "tapContinue" || name == "skip" || name == "tutorialStart") {
    s.kind = name == "tapContinue" ? Step::Kind::TapContinue
             : name == "skip"      ? Step::Kind::Skip
                                   : Step::Kind::TutorialStart;
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "press") {
    s.kind = Step::Kind::Press;
    // The string test guards the get, which would throw a json exception on another type. Only the
    // presence of a dot is checked here, not whether such a handler exists.
    if (!value.is_string() || value.get<std::string>().find('.') == std::string::npos)
      Fail(at, "must name a handler as \"Screen.Handler\"");
    s.handler = value.get<std::string>();
    if (pressWithArg) s.arg = Int(j["arg"], where + ".arg", -2000000000, 2000000000);
  } else if (name == "background") {
    s.kind = Step::Kind::Background;
    s.on = Bool(value, at);
  } else if (name == "foreground") {
    // Recorded as a Background step switched off, so {"foreground": true} and {"background":
    // false} give the same step.
    s.kind = Step::Kind::Background;
    if (!Bool(value, at)) Fail(at, "must be true (the app back from the background)");
    s.on = false;
  } else if (name == "push") {
    s.kind = Step::Kind::Push;
    Object(value, at, {"type", "version", "message", "coin"});
    // Pairs stay texts, version and coin included: "5" is accepted and 5 is refused. They arrive
    // in key order, not in the order written.
    for (const auto& [key, text] : value.items()) {
      if (!text.is_string()) Fail(at + "." + key, "must be a text (push data pairs are texts)");
      s.push.emplace_back(key, text.get<std::string>());
    }
  } else if (name == "restart" || name == "kill") {
    s.kind = name == "restart" ? Step::Kind::Restart : Step::Kind::Kill;
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "board") {
    s.kind = Step::Kind::Board;
    s.board = ParseBoard(value);
  } else if (name == "login") {
    s.kind = Step::Kind::Login;
    if (!value.is_string() || (value != "guest" && value != "platform")) Fail(at, "must be \"guest\" or \"platform\"");
    s.guest = value == "guest";
  } else if (name == "link") {
    s.kind = Step::Kind::Link;
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "backendFault") {
    s.kind = Step::Kind::BackendFault;
    Object(value, at, {"call", "error", "times"});
    // The checks run left to right, so the name is read as a string only once it is known to be
    // one.
    if (!value.contains("call") || !value["call"].is_string() ||
        !engine::FaultyTransport::IsKind(value["call"].get<std::string>()))
      Fail(at + ".call", "must name a backend call (loginCustom, dataWrite, ...)");
    s.call = value["call"].get<std::string>();
    if (!value.contains("error")) Fail(at, "needs an error");
    s.error = Int(value["error"], at + ".error", 1, 99999);
    if (value.contains("times")) s.times = Int(value["times"], at + ".times", 1, 1000);
  } else if (name == "backendDown") {
    s.kind = Step::Kind::BackendDown;
    s.on = Bool(value, at);
  } else if (name == "seconds" || name == "days") {
    s.kind = Step::Kind::MoveClock;
    const int64_t unit = name == "days" ? 86400 : 1;
    if (!value.is_number_integer()) Fail(at, "must be a whole number");
    const int64_t v = value.get<int64_t>();
    // The limit is divided by the unit before v is multiplied, so the product below stays within
    // kMaxClockMove and cannot overflow. "days": 2 gives 172800 seconds, and negative values move
    // the clock back.
    if (v < -kMaxClockMove / unit || v > kMaxClockMove / unit) Fail(at, "moves the clock more than ten years");
    s.clockSeconds = v * unit;
  } else if (name == "rewardedAds") {
    s.kind = Step::Kind::RewardedAds;
    s.on = Bool(value, at);
  } else if (name == "lobby") {
    s.kind = Step::Kind::Lobby;
    if (!Bool(value, at)) Fail(at, "must be true");
  } else if (name == "playRound") {
    s.kind = Step::Kind::PlayRound;
    s.round = Int(value, at, 1, 3);
  } else if (name == "nickname") {
    s.kind = Step::Kind::Nickname;
    if (!value.is_string()) Fail(at, "must be a text");
    s.text = value.get<std::string>();
  } else if (name == "score") {
    s.kind = Step::Kind::Score;
    s.score = Int(value, at, 0, 2000000000);
  } else {
    Fail(where, "unknown step \"" + name + "\"");
  }
  return s;
}

AdsSetup ParseAds(const json& j) {
  Object(j, "ads", {"fill", "loadSeconds", "watch"});
  AdsSetup a;
  if (j.contains("fill")) a.fill = Number(j["fill"], "ads.fill", 0, 1);
  if (j.contains("loadSeconds")) a.loadSeconds = Number(j["loadSeconds"], "ads.loadSeconds", 0, kMaxAdLoadSeconds);
  if (j.contains("watch")) {
    if (!j["watch"].is_string() || (j["watch"] != "end" && j["watch"] != "close"))
      Fail("ads.watch", "must be \"end\" or \"close\"");
    a.watchToEnd = j["watch"] == "end";
  }
  return a;
}

// Fills the tournament part of an account already begun by ParseServer. "TM" and "tm" are separate
// members that differ only in case: the first is a single number, the second a list.
void ParseTournament(const json& j, const std::string& where, ServerAccount& a) {
  if (j.contains("TM")) a.tm = Int(j["TM"], where + ".TM", 0, INT32_MAX);
  if (j.contains("tm")) {
    if (!j["tm"].is_array()) Fail(where + ".tm", "must be a list of {\"version\", \"value\"}");
    std::set<int> seen;
    for (size_t k = 0; k < j["tm"].size(); ++k) {
      const std::string at = where + ".tm[" + std::to_string(k) + "]";
      const json& e = Object(j["tm"][k], at, {"version", "value"});
      if (!e.contains("version") || !e.contains("value")) Fail(at, "needs a version and a value");
      const int version = Int(e["version"], at + ".version", 0, kMaxTmVersion);
      // A version may appear once per account; the set is made anew for each call, so other
      // accounts may repeat it.
      if (!seen.insert(version).second) Fail(at, "version " + std::to_string(version) + " is given twice");
      a.tmEnded.emplace_back(version, Int(e["value"], at + ".value", 0, INT32_MAX));
    }
  }
  if (j.contains("device")) a.device = Bool(j["device"], where + ".device");
  if (j.contains("copies")) a.copies = Int(j["copies"], where + ".copies", 1, kMaxCopies);
  // Reads a.platform, which the caller must have set by now, and a.device from just above.
  if (a.copies > 1 && (a.platform || a.device)) Fail(where, "copies are custom-id accounts of no device");
}

std::vector<ServerAccount> ParseServer(const json& j) {
  if (!j.is_array()) Fail("server", "must be a list of accounts");
  std::vector<ServerAccount> accounts;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string where = "server[" + std::to_string(i) + "]";
    Object(j[i], where, {"name", "customId", "platform", "HighScore", "Trophy", "data", "TM", "tm", "device", "copies"});
    ServerAccount a;
    if (j[i].contains("name")) {
      if (!j[i]["name"].is_string()) Fail(where + ".name", "must be a text");
      a.name = j[i]["name"].get<std::string>();
    }
    if (j[i].contains("customId")) {
      if (!j[i]["customId"].is_string() || j[i]["customId"].get<std::string>().empty())
        Fail(where + ".customId", "must be a text");
      a.customId = j[i]["customId"].get<std::string>();
    }
    if (j[i].contains("platform")) a.platform = Bool(j[i]["platform"], where + ".platform");
    // Both sides are equal exactly when neither or both are given. No customId without platform
    // compares true with true, and a customId with platform compares false with false; either way
    // the account is refused.
    if (a.customId.empty() == !a.platform) Fail(where, "needs a customId or \"platform\": true (one of them)");
    if (j[i].contains("HighScore")) a.highScore = Int(j[i]["HighScore"], where + ".HighScore", 0, INT32_MAX);
    if (j[i].contains("Trophy")) a.trophy = Int(j[i]["Trophy"], where + ".Trophy", 0, INT32_MAX);
    if (j[i].contains("data")) {
      if (!j[i]["data"].is_object()) Fail(where + ".data", "must be an object of texts");
      for (const auto& [key, value] : j[i]["data"].items()) {
        if (!value.is_string()) Fail(where + ".data." + key, "must be a text");
        a.data.emplace_back(key, value.get<std::string>());
      }
    }
    // Has to follow the reading of platform, which its check on copies relies on.
    ParseTournament(j[i], where, a);
    accounts.push_back(std::move(a));
  }
  int devices = 0;
  // This rule spans accounts, so it is checked once the whole list is read.
  for (const ServerAccount& a : accounts) devices += a.device ? 1 : 0;
  if (devices > 1) Fail("server", "at most one account has \"device\": true");
  return accounts;
}

}  // namespace

Scenario ParseScenario(const std::string& text) {
  // Checked before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxScenarioBytes) Fail("scenario", "is larger than " + std::to_string(kMaxScenarioBytes) + " bytes");
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {
    // Syntax errors are rethrown as ScenarioError, so the caller meets them as the same type as
    // the failed checks.
    throw ScenarioError(std::string("not JSON: ") + e.what());
  }
  // Also refuses a top level that is not an object, on which the member lookups below depend.
  Object(j, "scenario",
         {"seed", "lang", "mode", "prefs", "start", "player", "board", "launcher", "steps", "backend", "server",
          "clock", "ads"});
  Scenario s;
  if (j.contains("seed")) {
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 1.0 fail here
    // while the full 64-bit range passes.
    if (!j["seed"].is_number_unsigned()) Fail("seed", "must be a whole number from 0 up");
    s.seed = j["seed"].get<uint64_t>();
  }
  if (j.contains("lang")) {
    if (!j["lang"].is_string() || (j["lang"] != "en" && j["lang"] != "ko")) Fail("lang", "must be \"en\" or \"ko\"");
    s.lang = j["lang"].get<std::string>();
  }
  if (j.contains("mode")) {
    if (!j["mode"].is_string() || (j["mode"] != "NORMAL" && j["mode"] != "TOURNAMENT"))
      Fail("mode", "must be \"NORMAL\" or \"TOURNAMENT\"");
    s.tournament = j["mode"] == "TOURNAMENT";
  }
  if (j.contains("prefs")) s.prefs = ParsePrefs(j["prefs"]);
  if (j.contains("start")) {
    // A json value of another type never equals a string, so this one comparison covers the type
    // as well.
    if (j["start"] != "title") Fail("start", "must be \"title\"");
    s.start = "title";
  }
  if (j.contains("player")) s.player = ParsePlayer(j["player"]);
  if (j.contains("board")) s.board = ParseBoard(j["board"]);
  if (j.contains("launcher")) s.launcher = ParseLauncher(j["launcher"], "launcher");
  if (j.contains("backend")) {
    if (!j["backend"].is_string() || (j["backend"] != "embedded" && j["backend"] != "none"))
      Fail("backend", "must be \"embedded\" or \"none\"");
    s.backend = j["backend"].get<std::string>();
  }
  if (j.contains("server")) s.server = ParseServer(j["server"]);
  if (j.contains("ads")) s.ads = ParseAds(j["ads"]);
  if (j.contains("clock")) s.clock = ParseClock(j["clock"]);
  if (j.contains("steps")) {
    if (!j["steps"].is_array()) Fail("steps", "must be a list");
    // The position goes along so that an error can name its step, counted from 0 as in "steps[0]".
    // The first bad step ends the parse, and no partial Scenario is returned.
    for (size_t i = 0; i < j["steps"].size(); ++i) s.steps.push_back(ParseStep(j["steps"][i], i));
  }
  return s;
}

}  // namespace sim
