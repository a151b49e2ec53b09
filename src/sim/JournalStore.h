#pragma once
// The kill test's record of what a vorrel-sim run stored: a preference store that hands every
// call to the data folder's store and, around each change of the saved game, appends one JSON
// line to a journal file, flushed at once (a killed process loses nothing it wrote there):
//
//   {"snapshot": {...}}  the saved game's clear record, before it is handed to the store
//   {"saved": true}      every write handed over before this line is on the disk
//   {"clearing": true}   the saved game is about to be deleted; {"cleared": true} it is
//   {"turn": {...}}      vorrel-sim's own view of a settled turn (score, board, launcher and the
//                        stored counters), written after the turn's snapshot line
//
// After a kill the file holds the last line that was on the disk ("saved", "cleared") or any
// snapshot after it.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/PreferenceStore.h"

namespace sim {

class JournalStore : public engine::PreferenceStore {
 public:
  // Throws ScenarioError when the journal cannot be opened.
  JournalStore(engine::PreferenceStore& store, const std::string& journal);
  ~JournalStore() override;
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;

  bool HasKey(const std::string& key) const override { return m_Store.HasKey(key); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override {
    return m_Store.GetString(key, fallback);
  }
  int GetInt(const std::string& key, int fallback = 0) const override { return m_Store.GetInt(key, fallback); }
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override { m_Store.SetInt(key, value); }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void SetStringSoon(const std::string& key, const std::string& value) override;
  void Flush() override;

  void Write(const char* what, const nlohmann::json& value);

 private:
  void Snapshot(const std::string& key, const std::string& value);

  engine::PreferenceStore& m_Store;
  std::FILE* m_File;
};

}  // namespace sim
