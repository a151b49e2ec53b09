/*
 * Runs the server's core behind one worker queue. The constructor queues the opening of the
 * database first, so each posted call runs after it and finds either a ready core or the recorded
 * error. Replies are delivered from the worker thread.
 */
#include "app/EmbeddedTransport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/signin/ServerAuthCode.h"
#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"

namespace app {

EmbeddedTransport::EmbeddedTransport(const std::string& folder, const std::string& platformKey,
                                     vorrel::server::RoundChecker* checker) {
  m_Worker.Push([this, folder, platformKey, checker] {
    std::error_code ec;
    // The error code overload does not throw, which matters because this call stands outside the
    // try block.
    std::filesystem::create_directories(folder, ec);
    vorrel::server::ServerSettings settings;
    settings.platformKey = platformKey;
    settings.rateLimitPerSecond = 0;  // one player on this device
    settings.loginRatePerSecond = 0;
    // Totals need verified rounds only when there is a checker to replay them.
    settings.verifiedTm = checker != nullptr;
    try {
      m_Core = std::make_unique<vorrel::server::ServerCore>(
          settings, std::make_unique<vorrel::server::SqliteStorage>(folder + "/vorrel.db"));
      if (checker) m_Core->SetRoundChecker(checker);
    } catch (const std::exception& e) {
      m_OpenError = e.what();
      engine::Log::Write("Online: the local backend cannot open its file; playing offline (" + m_OpenError + ")");
    }
  });
}

EmbeddedTransport::~EmbeddedTransport() = default;

vorrel::server::ServerCore& EmbeddedTransport::Core() {
  // Lets the opening job finish first, so m_Core and m_OpenError are settled before this thread
  // reads them.
  m_Worker.WaitIdle();
  if (!m_Core) throw std::runtime_error("the local backend cannot open its file: " + m_OpenError);
  return *m_Core;
}

void EmbeddedTransport::Post(const std::string& route, std::string body, std::string ticket, Done done) {
  // The strings and the callback move into the job, as the caller's copies may be gone when it
  // runs.
  m_Worker.Push([this, route, body = std::move(body), ticket = std::move(ticket), done = std::move(done)] {
    if (!m_Core) {
      done(500, R"({"error": 1200, "message": "the local backend cannot open its file"})");
      return;
    }
    vorrel::server::Reply reply = m_Core->Handle(route, body, {ticket, true});
    // Compact JSON; invalid UTF-8 in a reply becomes the replacement character instead of throwing
    // on the worker.
    done(reply.status, reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

std::string EmbeddedTransport::LoadOrMakeKey(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/platform.key";
  if (!std::filesystem::exists(path, ec)) {
    // Owner-only from its first byte.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // O_EXCL also fails the open when the file has appeared since the check above; the caller then
    // gets an empty key.
    if (fd < 0) return "";
    const std::string key = engine::signin::HexText(engine::signin::RandomBytes(32)) + "\n";
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    if (!written) return "";
  }
  return engine::signin::ReadKeyFile(path);
}

}  // namespace app
