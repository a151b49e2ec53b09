#include "sim/JournalStore.h"

#include "data/EncDec.h"
#include "data/GameProgressManager.h"
#include "sim/Scenario.h"

namespace sim {

namespace {
bool IsProgress(const std::string& key) { return key == GameProgressManager::kProgressKey; }
}  // namespace

JournalStore::JournalStore(engine::PreferenceStore& store, const std::string& journal)
    : m_Store(store), m_File(std::fopen(journal.c_str(), "a")) {
  if (!m_File) throw ScenarioError("cannot open the journal " + journal);
}

JournalStore::~JournalStore() { std::fclose(m_File); }

void JournalStore::Write(const char* what, const nlohmann::json& value) {
  const std::string line = nlohmann::json{{what, value}}.dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), m_File);
  std::fflush(m_File);
}

void JournalStore::Snapshot(const std::string& key, const std::string& value) {
  if (!IsProgress(key)) return;
  const auto clear = EncDec::TryDecrypt(value);
  Write("snapshot", clear ? nlohmann::json::parse(*clear, nullptr, false) : nlohmann::json("unreadable"));
}

void JournalStore::SetString(const std::string& key, const std::string& value) {
  Snapshot(key, value);
  m_Store.SetString(key, value);
  if (IsProgress(key)) Write("saved", true);
}

void JournalStore::SetStringSoon(const std::string& key, const std::string& value) {
  Snapshot(key, value);
  m_Store.SetStringSoon(key, value);
}

void JournalStore::DeleteKey(const std::string& key) {
  if (!IsProgress(key) || !m_Store.HasKey(key)) return m_Store.DeleteKey(key);
  Write("clearing", true);
  m_Store.DeleteKey(key);
  Write("cleared", true);
}

void JournalStore::DeleteAll() {
  Write("clearing", true);
  m_Store.DeleteAll();
  Write("cleared", true);
}

void JournalStore::Flush() {
  m_Store.Flush();
  Write("saved", true);
}

}  // namespace sim
