#include "platform/store/FilePreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// A JSON number that is a whole 32-bit integer; nothing for fractions or larger numbers.
std::optional<int> AsInt(const nlohmann::json& value) {
  // The parser stores whole numbers from 0 up as unsigned, and is_number_integer is true for those
  // too, so they are tested first: 2147483647 is kept, 2147483648 is not. A number written 1.0 is
  // a float and gives nothing.
  if (value.is_number_unsigned()) {
    const auto n = value.get<uint64_t>();
    if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto n = value.get<int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
  }
  return std::nullopt;
}

void WarnIfNotUtf8(const std::string& key, const std::string& value) {
  if (!codec::IsValidUtf8(key) || !codec::IsValidUtf8(value))
    Log::Write("Preference \"" + key + "\" is not UTF-8 text; its bad bytes are stored as U+FFFD");
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

enum class Opened { Missing, Read, Unreadable, NotAStore };

// The store's file: missing, read into `text`, there but not to be opened or read (`why`), or a
// folder or a file larger than a store can be (`why`).
Opened OpenFile(const fs::path& file, std::string* text, std::string* why) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Opened::Missing;
    *why = std::strerror(errno);
    return Opened::Unreadable;
  }
  struct stat info {};
  Opened result = Opened::Read;
  if (::fstat(fd, &info) != 0) {
    *why = std::strerror(errno);
    result = Opened::Unreadable;
  } else if (S_ISDIR(info.st_mode)) {
    *why = "it cannot be read: it is a folder";
    result = Opened::NotAStore;
  } else if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) > FilePreferenceStore::kMaxFileBytes) {
    *why = "it is larger than " + std::to_string(FilePreferenceStore::kMaxFileBytes) + " bytes";
    result = Opened::NotAStore;
  } else if (std::optional<std::string> read = files::ReadAll(fd, FilePreferenceStore::kMaxFileBytes, why)) {
    *text = std::move(*read);
  } else {
    result = S_ISREG(info.st_mode) ? Opened::Unreadable : Opened::NotAStore;  // a device without end
  }
  ::close(fd);
  return result;
}

// <file>.corrupt-<time>, with -2, -3 ... when an earlier one of the same second is there.
fs::path AsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + TimeStamp();
  fs::path candidate = base;
  std::error_code ec;
  // MoveAside's rename would replace a file of the same name, and CopyAside's copy_file would fail
  // on one, so a free name is looked for.
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}
}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path folder, std::string fileName, std::vector<std::string> keepKeys)
    : m_Folder(std::move(folder)), m_Path(m_Folder / fileName), m_KeepKeys(std::move(keepKeys)) {
  paths::EnsureDir(m_Folder);
  Load();
}

FilePreferenceStore::~FilePreferenceStore() {
  if (!m_Writer.joinable()) return;
  {
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Set under the lock so that the writer cannot test its condition, miss the notification and
    // sleep for good, which would hang the join.
    m_Stop = true;
  }
  m_Changed.notify_all();
  m_Writer.join();
}

fs::path FilePreferenceStore::tempPath() const { return files::TempPathOf(m_Path); }

bool FilePreferenceStore::HasKey(const std::string& key) const { return m_Values.count(key) != 0; }

std::string FilePreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = m_Values.find(key);
  // A value of the other kind also gives the fallback; an integer is not turned into text.
  if (it == m_Values.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

int FilePreferenceStore::GetInt(const std::string& key, int fallback) const {
  const auto it = m_Values.find(key);
  if (it == m_Values.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
  WarnIfNotUtf8(key, value);
  m_Values[key] = value;
  Save();
}

void FilePreferenceStore::SetInt(const std::string& key, int value) {
  WarnIfNotUtf8(key, "");
  m_Values[key] = value;
  Save();
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
  // Deleting a key that is not there leaves the file alone.
  if (m_Values.erase(key) != 0) Save();
}

void FilePreferenceStore::DeleteAll() {
  m_Values.clear();
  Save();
}

void FilePreferenceStore::SetStringSoon(const std::string& key, const std::string& value) {
#ifdef __EMSCRIPTEN__
  // In a browser the files live in the page's main thread: a writer thread would have each of
  // its file calls carried over to it, while the frame loop may be suspended. The write is a
  // copy in memory there anyway, so it is done at once.
  SetString(key, value);
  return;
#endif
  WarnIfNotUtf8(key, value);
  m_Values[key] = value;
  if (m_InMemoryOnly) {
    m_LastWriteOk = false;
    return;
  }
  std::string content = Content();
  {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Waiting = std::move(content);
    if (!m_Writer.joinable()) m_Writer = std::thread([this] { WriterLoop(); });
  }
  m_Changed.notify_all();
}

void FilePreferenceStore::Flush() { WaitForWriter(false); }

void FilePreferenceStore::WaitForWriter(bool dropWaiting) {
  std::unique_lock<std::mutex> lock(m_Mutex);
  if (dropWaiting) m_Waiting.reset();
  // Both parts are needed: once the writer takes a text, m_Waiting is empty while m_Writing is
  // still true.
  m_Changed.wait(lock, [this] { return !m_Writing && !m_Waiting; });
}

// The writer's stop comes only from the destructor, after the last hand-over: what is waiting
// then is still written.
void FilePreferenceStore::WriterLoop() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (;;) {
    m_Changed.wait(lock, [this] { return m_Stop || m_Waiting; });
    if (!m_Waiting) return;
    std::string content = std::move(*m_Waiting);
    m_Waiting.reset();
    m_Writing = true;
    // Unlocked during the disk work so that SetStringSoon can hand over a newer text meanwhile.
    lock.unlock();
    // Stored before m_Writing is cleared, so a caller back from Flush sees this write's result.
    m_LastWriteOk = Write(content);
    lock.lock();
    m_Writing = false;
    m_Changed.notify_all();
  }
}

void FilePreferenceStore::Load() {
  std::error_code ec;
  const fs::path temp = tempPath();
  if (fs::exists(temp, ec)) {
    fs::remove(temp, ec);
    Log::Write("Preference store: removed " + temp.string() + " left by an interrupted write");
  }
  std::string text;
  const Opened opened = OpenFile(m_Path, &text, &m_Unreadable);
  if (opened == Opened::Missing) return;
  if (opened == Opened::Unreadable) {
    // Perhaps only for now (a permission, a failing disk): the player's data is still in it.
    m_InMemoryOnly = true;
    Log::Write("Preference store " + m_Path.string() + " cannot be read (" + m_Unreadable +
               "); it is left as it is and nothing is written this run");
    return;
  }
  // A folder in the file's place, or a file larger than any store, is moved aside like a bad file.
  if (opened == Opened::NotAStore) return MoveAside(m_Unreadable);
  std::string parseError, dropped;
  std::map<std::string, Value> values;
  if (!Parse(text, values, dropped, &parseError)) return MoveAside(parseError, text);
  // One value of the wrong kind must not cost the player every other value: the file is copied
  // aside as it was, the good values are kept and only the bad ones are dropped.
  if (!dropped.empty()) CopyAside("the value of " + dropped + " is neither a text nor a 32-bit integer");
  m_Values = std::move(values);
}

bool FilePreferenceStore::CheckReadable(const fs::path& folder, std::string* error, const std::string& fileName) {
  std::string text, why;
  if (OpenFile(folder / fileName, &text, &why) != Opened::Unreadable) return true;
  if (error) *error = (folder / fileName).string() + ": " + why;
  return false;
}

bool FilePreferenceStore::Parse(const std::string& text, std::map<std::string, Value>& values, std::string& dropped,
                                std::string* error) {
  const std::optional<nlohmann::json> root = codec::ParseJson(text, error);
  if (!root) return false;
  if (!root->is_object()) {
    if (error) *error = "it is not a JSON object";
    return false;
  }
  for (const auto& [key, value] : root->items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (const std::optional<int> n = AsInt(value)) {
      values[key] = *n;
    } else {
      // Bad keys a and b build up as "a", "b" for the log line in CopyAside.
      dropped += (dropped.empty() ? "\"" : ", \"") + key + "\"";
    }
  }
  return true;
}

// The original stays in place until the next change writes the file, and that write leaves the
// dropped values out.
void FilePreferenceStore::CopyAside(const std::string& reason) {
  const fs::path aside = AsideName(m_Path);
  std::error_code ec;
  fs::copy_file(m_Path, aside, ec);
  if (ec) {
    // The next write would replace the only copy of the dropped values: keep changes in memory.
    m_InMemoryOnly = true;
    Log::Write("Preference store " + m_Path.string() + " is corrupt (" + reason + ") and could not be copied to " +
               aside.string() + ": " + ec.message() + "; changes are not written this run");
    return;
  }
  // Synced so that the copy's folder entry is on disk before a later write replaces the original.
  files::SyncFolder(m_Folder);
  Log::Write("Preference store " + m_Path.string() + " is corrupt (" + reason + "); copied to " + aside.string() +
             ", keeping the other values");
}

std::map<std::string, FilePreferenceStore::Value> FilePreferenceStore::Salvage(const std::string& text,
                                                                              const std::vector<std::string>& keys) {
  std::map<std::string, Value> found;
  for (const std::string& key : keys) {
    const std::string quoted = nlohmann::json(key).dump();
    for (size_t at = text.find(quoted); at != std::string::npos && !found.count(key); at = text.find(quoted, at + 1)) {
      size_t i = text.find_first_not_of(" \t\r\n", at + quoted.size());
      if (i == std::string::npos || text[i] != ':') continue;
      i = text.find_first_not_of(" \t\r\n", i + 1);
      if (i == std::string::npos || text[i] != '"') continue;
      size_t end = i + 1;
      while (end < text.size() && text[end] != '"' && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      if (end >= text.size() || text[end] != '"') continue;
      const std::optional<nlohmann::json> value = codec::ParseJson(text.substr(i, end + 1 - i), nullptr);
      if (value && value->is_string()) found[key] = value->get<std::string>();
    }
  }
  return found;
}

void FilePreferenceStore::MoveAside(const std::string& reason, const std::string& text) {
  m_Values.clear();
  const fs::path aside = AsideName(m_Path);
  std::error_code ec;
  fs::rename(m_Path, aside, ec);
  if (ec) {
    // Writing would replace the only copy of what the player had: keep changes in memory.
    m_InMemoryOnly = true;
    Log::Write("Preference store " + m_Path.string() + " is corrupt (" + reason + ") and could not be moved to " +
               aside.string() + ": " + ec.message() + "; starting empty, changes are not written this run");
    return;
  }
  files::SyncFolder(m_Folder);
  m_Values = Salvage(text, m_KeepKeys);
  std::string kept;
  for (const auto& [key, value] : m_Values) kept += (kept.empty() ? " but for \"" : ", \"") + key + "\"";
  m_Values[kMovedAsideKey] = aside.filename().string();
  Save();
  Log::Write("Preference store " + m_Path.string() + " is corrupt (" + reason + "); moved to " + aside.string() +
             ", starting empty" + kept);
}

std::string FilePreferenceStore::Content() const { return Format(m_Values); }

std::string FilePreferenceStore::Format(const std::map<std::string, Value>& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value))
      root[key] = *text;
    else
      root[key] = std::get<int>(value);
  }
  return codec::DumpPretty(root) + "\n";
}

// This content includes whatever waits for the writer, which therefore need not be written.
void FilePreferenceStore::Save() {
  // Reported as failed, since the change is held in memory but not in the file.
  if (m_InMemoryOnly) {
    m_LastWriteOk = false;
    return;
  }
  // After this wait the writer is idle, so the two threads do not use the same temporary file at
  // once.
  WaitForWriter(true);
  m_LastWriteOk = Write(Content());
}

bool FilePreferenceStore::Write(const std::string& content) {
  // The replacing step is passed in as a callback so that an override of ReplaceFile can take it
  // over.
  return files::WriteDurably(m_Path, content,
                             [this](const fs::path& temp, const fs::path& target) { return ReplaceFile(temp, target); });
}

bool FilePreferenceStore::ReplaceFile(const fs::path& temp, const fs::path& target) {
  return files::RenameOver(temp, target);
}

}  // namespace engine
