#pragma once
// Backend calls through the browser's fetch to the server that served the page (same origin:
// "/v1/..."), asynchronous on the main thread, so a call never holds a frame. The answer comes
// back on the main thread; a call that is not answered within the time-out, or that the
// browser could not send (offline, server stopped), answers status 0.
#include <string>

#include "platform/backend/BackendTransport.h"

namespace web {

class FetchTransport : public engine::BackendTransport {
 public:
  explicit FetchTransport(std::string origin, int timeoutMs = 5000);
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override;

 private:
  std::string m_Origin;
  int m_TimeoutMs;
};

}  // namespace web
