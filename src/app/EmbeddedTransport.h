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
}

namespace app {

class EmbeddedTransport : public engine::BackendTransport {
 public:
  // Opens (creating) `folder`/vorrel.db; `platformKey` verifies the platform sign-in's codes.
  // Throws std::runtime_error when the file cannot be opened.
  EmbeddedTransport(const std::string& folder, const std::string& platformKey);
  ~EmbeddedTransport() override;
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override;
  // Blocks until every call posted so far has been answered.
  void WaitIdle() { m_Worker.WaitIdle(); }
  // For set-up and inspection by tools (vorrel-sim) between calls, on the caller's thread.
  vorrel::server::ServerCore& Core() { return *m_Core; }

  // The key in `folder`/platform.key, made (random, owner-only) when missing; "" on failure.
  static std::string LoadOrMakeKey(const std::string& folder);

 private:
  std::unique_ptr<vorrel::server::ServerCore> m_Core;
  // Declared last: stops before the core closes. The calls still queued when the app ends are
  // local writes and run first, so a change made just before closing is not lost.
  engine::Worker m_Worker{engine::Worker::kDrainAll};
};

}  // namespace app
