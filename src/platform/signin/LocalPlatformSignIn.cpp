/*
 * Keeps one local platform account in a JSON file and hands out signed codes for it. Authenticate
 * loads or creates the account once and keeps it in m_Account; the name and the codes are then
 * served from that copy. RequestAnotherServerAuthCode reads the file again before it issues.
 * m_Mutex guards m_Account, and callbacks run after it is released.
 */
#include "platform/signin/LocalPlatformSignIn.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/store/Files.h"

namespace engine::signin {

namespace {
bool PlainText(const std::string& text, size_t maxBytes) {
  if (text.empty() || text.size() > maxBytes) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

LocalPlatformSignIn::LocalPlatformSignIn(std::filesystem::path folder, std::string key, std::string defaultName)
    : m_Folder(std::move(folder)), m_Key(std::move(key)), m_DefaultName(std::move(defaultName)) {}

std::filesystem::path LocalPlatformSignIn::DefaultFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute path counts: a relative or empty value falls through to HOME, and without
  // HOME to the current folder.
  if (config && *config == '/') return std::filesystem::path(config) / "vorrel-platform";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "vorrel-platform";
}

std::optional<PlatformAccount> LocalPlatformSignIn::LoadOrCreate() {
  const std::filesystem::path file = m_Folder / "account.json";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    // The file holds an id and a name: anything much larger is not this file.
    const std::optional<std::string> text = files::ReadText(file, 64 * 1024);
    // Parsing with exceptions off gives a discarded value for bad JSON, which is_object() below
    // rejects along with unreadable text.
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A missing key reads as null here and so fails is_string(). Control characters, empty texts
    // and overlong ones are refused too.
    if (j.is_object() && j["id"].is_string() && j["name"].is_string() && PlainText(j["id"], 64) &&
        PlainText(j["name"], 100))
      return PlatformAccount{j["id"].get<std::string>(), j["name"].get<std::string>()};
    Log::Write("LocalPlatformSignIn: the platform account file is unreadable; it is left as it is");
    return std::nullopt;
  }
  std::filesystem::create_directories(m_Folder, ec);
  PlatformAccount account{HexText(RandomBytes(16)), m_DefaultName};
  const std::filesystem::path temp = m_Folder / "account.json.tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"id", account.id}, {"name", account.name}}.dump() << "\n";
    if (!out) {
      Log::Write("LocalPlatformSignIn: cannot write the platform account in " + m_Folder.string());
      return std::nullopt;
    }
  }
  ::chmod(temp.c_str(), 0600);
  // The rename puts the finished text in place in one step, so account.json does not appear half
  // written.
  std::filesystem::rename(temp, file, ec);
  if (ec) return std::nullopt;
  return account;
}

bool LocalPlatformSignIn::IsAuthenticated() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Account.has_value();
}

std::string LocalPlatformSignIn::UserName() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Account ? m_Account->name : "";
}

void LocalPlatformSignIn::Authenticate(std::function<void(bool)> done) {
  bool ok = false;
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Account) m_Account = LoadOrCreate();
    // An account alone is not enough: with an empty key no code can be signed, so the answer is
    // false.
    ok = m_Account.has_value() && !m_Key.empty();
  }
  if (done) done(ok);
}

std::string LocalPlatformSignIn::ServerAuthCode() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (!m_Account || m_Key.empty()) return "";
  return IssueServerAuthCode(m_Key, *m_Account, m_Now ? m_Now() : static_cast<int64_t>(std::time(nullptr)));
}

void LocalPlatformSignIn::RequestAnotherServerAuthCode(std::function<void(const std::string&)> done) {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Account = LoadOrCreate();  // re-authenticate: the file as it is now
  }
  // ServerAuthCode takes m_Mutex itself and the mutex is not recursive, so the block above must
  // have released it.
  if (done) done(ServerAuthCode());
}

}  // namespace engine::signin
