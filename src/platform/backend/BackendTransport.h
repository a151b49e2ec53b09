#pragma once
// How a backend call travels: one request (route, JSON text, session ticket) and its answer.
// `done` runs exactly once, from any thread (a transport's own worker, as a rule): with the
// HTTP-like status and the reply text, or with status 0 when no answer came in time.
#include <functional>
#include <string>

namespace engine {

class BackendTransport {
 public:
  using Done = std::function<void(int status, std::string reply)>;
  virtual ~BackendTransport() = default;
  // `ticket` is empty when no session is open. Never logged by any transport.
  virtual void Post(const std::string& route, std::string body, std::string ticket, Done done) = 0;
};

}  // namespace engine
