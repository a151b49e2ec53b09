#pragma once
// The kill test's record of what a vorrel-sim run stored: a preference store that hands every
// call to the data folder's store and appends JSON lines to a journal file, each flushed at once
// (a killed process loses nothing it wrote there):
//
//   {"snapshot": GAME}   the saved game is about to be handed to the store (maybe not on disk yet)
//   {"saved": true}      everything handed over before this line is on the disk
//   {"clearing": true}   the saved game is about to be deleted; {"cleared": true} it is
//   {"turn": GAME}       vorrel-sim's own view of a settled turn, after that turn's snapshot
//
// GAME is {"state", "score", "board": [{"index", "num", "coin"}] by index, "launcher":
// {"current", "next", "numRange"}}, plus the stored counters ("bestScore", "coins",
// "collection") in a turn. After a kill the data folder holds the game of the last "saved" or
// "cleared", or one of the snapshots after it.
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
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void SetStringSoon(const std::string& key, const std::string& value) override;
  void Flush() override;

  void Write(const char* what, const nlohmann::json& value);
  // GAME for a stored "progress" text.
  static nlohmann::json Game(const std::string& stored);

 private:
  void Snapshot(const std::string& key, const std::string& value);

  engine::PreferenceStore& m_Store;
  std::FILE* m_File;
};

}  // namespace sim
