#pragma once
// The preference store as one JSON file in a folder: an object from key to value, texts as
// JSON strings and integers as JSON numbers, indented for a person to read.
//
// Every Set and Delete writes the whole file through a temporary in the same folder (written,
// flushed and synced), renamed over the old file, and the folder synced, so that a crash at any
// moment leaves either the old or the new file. A missing file is an empty store. A file that
// does not read as such an object is moved aside as <name>.corrupt-<time>, logged, and the store
// starts empty but for the text values of `keepKeys` that can still be read from it (an account
// id, say); the key kMovedAsideKey then names the copy, for the program to tell the player once.
// It is never overwritten (when it cannot be moved, changes stay in memory). A file that is there
// but cannot be opened or read (no rights, an I/O error) is no corrupt file: it is left as it is,
// nothing is written this run, and `unreadable()` says why; programs check CheckReadable first
// and stop.
//
// SetStringSoon hands the file write to the store's own writer thread (started on first use):
// the caller pays for turning the values into text, the writer for the disk. One write runs at a
// time and at most one waits; a newer hand-over replaces the waiting one, which its content
// includes. Every other Set and Delete first waits for the writer, so writes land in call order.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/store/PreferenceStore.h"

namespace engine {

class FilePreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<std::string, int>;
  static constexpr const char* kDefaultFileName = "prefs.json";
  // A file larger than this is no store of this game's (it keeps a few kilobytes).
  static constexpr size_t kMaxFileBytes = 64u << 20;
  // Set when a corrupt file was moved aside: the copy's file name.
  static constexpr const char* kMovedAsideKey = "prefsMovedAside";

  // Opens the store in `folder` (created when missing) and removes a temporary left by an
  // interrupted write.
  explicit FilePreferenceStore(std::filesystem::path folder, std::string fileName = kDefaultFileName,
                               std::vector<std::string> keepKeys = {});
  // False (the reason in `error`) when the store's file in `folder` is there but cannot be opened
  // or read; a missing file, and one that reads as anything (corrupt or not), pass.
  static bool CheckReadable(const std::filesystem::path& folder, std::string* error = nullptr,
                            const std::string& fileName = kDefaultFileName);
  // Waits for the writer's last write.
  ~FilePreferenceStore() override;
  FilePreferenceStore(const FilePreferenceStore&) = delete;
  FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  // A key or text that is not UTF-8 is kept as given while the store is open, but the file can
  // only hold UTF-8: its bad bytes are written as U+FFFD, with a log line.
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void SetStringSoon(const std::string& key, const std::string& value) override;
  void Flush() override;

  const std::filesystem::path& path() const { return m_Path; }
  std::filesystem::path tempPath() const;
  // False when the last finished write failed (logged); the value is kept in memory and the
  // file holds what the last good write put there.
  bool lastWriteOk() const { return m_LastWriteOk; }
  // Why the file could not be read at the start (empty when it could, or was missing or corrupt).
  const std::string& unreadable() const { return m_Unreadable; }

  // The file's text as values; false (the reason in `error`) when it is not a JSON object. Members
  // that are neither texts nor 32-bit integers are left out and named in `dropped`.
  static bool Parse(const std::string& text, std::map<std::string, Value>& values, std::string& dropped,
                    std::string* error = nullptr);
  // The file's text for `values`.
  static std::string Format(const std::map<std::string, Value>& values);
  // The text values of `keys` that can still be read from a damaged file's text: each the first
  // `"key": "..."` that parses as a JSON string.
  static std::map<std::string, Value> Salvage(const std::string& text, const std::vector<std::string>& keys);

 protected:
  // Puts the synced temporary in place of the store's file. A seam for tests, which make it
  // fail to stand for a crash before the rename. Runs on the writer thread for SetStringSoon.
  virtual bool ReplaceFile(const std::filesystem::path& temp, const std::filesystem::path& target);

 private:
  void Load();
  void MoveAside(const std::string& reason, const std::string& text = "");
  void CopyAside(const std::string& reason);
  std::string Content() const;
  void Save();
  bool Write(const std::string& content);
  // Drops the waiting write (a newer content follows) and waits for the running one.
  void WaitForWriter(bool dropWaiting);
  void WriterLoop();

  std::filesystem::path m_Folder;
  std::filesystem::path m_Path;
  std::map<std::string, Value> m_Values;
  std::vector<std::string> m_KeepKeys;
  std::string m_Unreadable;
  std::atomic<bool> m_LastWriteOk{true};
  bool m_InMemoryOnly = false;

  // The hand-over to the writer thread, guarded by m_Mutex.
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::optional<std::string> m_Waiting;
  bool m_Writing = false;
  bool m_Stop = false;
  std::thread m_Writer;
};

}  // namespace engine
