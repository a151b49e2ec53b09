/*
 * Wraps a preference store and journals the order of its writes around the real calls. Lines
 * announcing a change to the saved game go out before the store is called, and lines confirming it
 * go out after the call returns. That order lets a reader of the journal bound what the disk may
 * hold after a kill.
 */
#include "sim/JournalStore.h"

#include <algorithm>

#include "data/GameProgressManager.h"
#include "sim/Scenario.h"

namespace sim {

namespace {
bool IsProgress(const std::string& key) { return key == GameProgressManager::kProgressKey; }
}  // namespace

JournalStore::JournalStore(engine::PreferenceStore& store, const std::string& journal)
    : m_Store(store), m_File(std::fopen(journal.c_str(), "a")) {
  // A throwing constructor runs no destructor, so the fclose there never meets a null file.
  if (!m_File) throw ScenarioError("cannot open the journal " + journal);
}

JournalStore::~JournalStore() { std::fclose(m_File); }

void JournalStore::Write(const char* what, const nlohmann::json& value) {
  const std::string line = nlohmann::json{{what, value}}.dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), m_File);
  // Hands the line from the process's buffer to the system, where it outlives a kill of the
  // process.
  std::fflush(m_File);
}

nlohmann::json JournalStore::Game(const std::string& stored) {
  const auto data = GameProgressManager::ReadStored(stored, 5, 8);
  if (!data) return "unreadable";
  std::vector<HexagonData> blocks = data->list_Hexagon;
  // Sorted so that equal boards give equal journal lines whatever order the blocks were stored in.
  std::sort(blocks.begin(), blocks.end(), [](const HexagonData& a, const HexagonData& b) { return a.index < b.index; });
  nlohmann::json board = nlohmann::json::array();
  for (const HexagonData& h : blocks) board.push_back({{"index", h.index}, {"num", h.num}, {"coin", h.hasCoin}});
  return {{"state", static_cast<int>(data->state)},
          {"score", data->score.GetInt()},
          {"board", board},
          {"launcher", {{"current", data->currentNum}, {"next", data->nextNum}, {"numRange", data->numRange}}}};
}

void JournalStore::Snapshot(const std::string& key, const std::string& value) {
  if (IsProgress(key)) Write("snapshot", Game(value));
}

// A write that returns has put everything before it on the disk (the store writes in call order).
void JournalStore::SetString(const std::string& key, const std::string& value) {
  // Must precede the store call: a kill during the write may leave the new game on disk, and the
  // journal has to name it already.
  Snapshot(key, value);
  m_Store.SetString(key, value);
  Write("saved", true);
}

void JournalStore::SetInt(const std::string& key, int value) {
  m_Store.SetInt(key, value);
  Write("saved", true);
}

void JournalStore::SetStringSoon(const std::string& key, const std::string& value) {
  Snapshot(key, value);
  // No "saved" line here, because the write may still be pending; a later SetString, SetInt or
  // Flush confirms it.
  m_Store.SetStringSoon(key, value);
}

// Deleting a key that is not there writes nothing, so it proves nothing either.
void JournalStore::DeleteKey(const std::string& key) {
  if (!m_Store.HasKey(key)) return m_Store.DeleteKey(key);
  const bool clearing = IsProgress(key);
  if (clearing) Write("clearing", true);
  m_Store.DeleteKey(key);
  Write(clearing ? "cleared" : "saved", true);
}

void JournalStore::DeleteAll() {
  // Written whether or not a game is stored, since the progress key goes with all the others.
  Write("clearing", true);
  m_Store.DeleteAll();
  Write("cleared", true);
}

void JournalStore::Flush() {
  m_Store.Flush();
  Write("saved", true);
}

}  // namespace sim
