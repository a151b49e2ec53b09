#pragma once
// The game backend service as the game sees it. Every call is asynchronous and answers once,
// from any thread; the caller wraps its reply with OnMainThread, so the reply runs on the main
// thread at a later frame, and not at all once the scene that asked is gone. The real service
// (in-process on SQLite or over HTTP) comes later; the tests' FakeBackend records calls.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"

namespace engine {

struct BackendReply {
  bool ok = true;
  int errorCode = 0;  // the service's numeric code when !ok
  std::string message;
};
using BackendCallback = std::function<void(const BackendReply&)>;

class BackendService {
 public:
  virtual ~BackendService() = default;
  // Writes per-player key/value data of the logged-in account (decimal texts for the counters).
  virtual void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback reply) = 0;
  // Runs a server-side script with a JSON object as its argument.
  virtual void ExecuteScript(const std::string& name, const std::string& argumentJson,
                             BackendCallback reply) = 0;
};

// `reply` as a service may call it, from any thread: it runs on the main thread of the scene
// whose queue this is, at that scene's next frame, and is dropped (never run) once that scene
// is gone.
inline BackendCallback OnMainThread(std::weak_ptr<MainThreadQueue> queue, BackendCallback reply) {
  return [queue = std::move(queue), reply = std::move(reply)](const BackendReply& answer) {
    if (auto live = queue.lock()) live->Post([reply, answer] { reply(answer); });
  };
}

}  // namespace engine
