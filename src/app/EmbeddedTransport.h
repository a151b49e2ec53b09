#pragma once
// The backend service in-process: the server's core on a SQLite file, answering the same JSON
// messages as over HTTP. Every write is on disk before its reply (the core syncs each one), so
// the calls run on one worker thread, never in the frame loop. This lives in the app, the only
// layer above both the platform's transports and the server's core.
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"
#include "platform/backend/Worker.h"

namespace vorrel::server {
class ServerCore;
class RoundChecker;
}

namespace app {

class EmbeddedTransport : public engine::BackendTransport {
 public:
  // Opens (creating) `folder`/vorrel.db on the worker, as its first job: a new file's set-up
  // syncs a dozen times (over 100 ms on some disks), which the first frame does not wait for.
  // `platformKey` verifies the platform sign-in's codes. A file that cannot be opened is logged
  // once, and every call then answers an internal error (the game plays offline).
  // `checker` (kept by the caller) replays submitted rounds: the service then takes rounds and
  // "TM" totals as a server does, only as verified; without one it takes totals as sent.
  EmbeddedTransport(const std::string& folder, const std::string& platformKey,
                    vorrel::server::RoundChecker* checker = nullptr);
  ~EmbeddedTransport() override;
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override;
  // Blocks until every call posted so far has been answered.
  void WaitIdle() { m_Worker.WaitIdle(); }
  // For set-up and inspection by tools (vorrel-sim) between calls, on the caller's thread: waits
  // for the calls posted so far; throws std::runtime_error when the file could not be opened.
  vorrel::server::ServerCore& Core();

  // The key in `folder`/platform.key, made (random, owner-only) when missing; "" on failure.
  static std::string LoadOrMakeKey(const std::string& folder);

 private:
  std::unique_ptr<vorrel::server::ServerCore> m_Core;  // touched on the worker only, once opened
  std::string m_OpenError;  // why the file could not be opened
  // Declared last: stops before the core closes. The calls still queued when the app ends are
  // local writes and run first, so a change made just before closing is not lost.
  engine::Worker m_Worker{engine::Worker::kDrainAll};
};

}  // namespace app
