#pragma once
// Backend calls over HTTP/1.1 to a vorrel-server ("http://127.0.0.1:8080"): POST with a JSON body
// and the session ticket in "X-Session-Ticket", on one worker thread with one keep-alive
// connection, Nagle's algorithm off. A call not answered within the time-out (connect, send and
// read each) answers status 0, so a dead or hanging server costs the game nothing but the wait.
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"
#include "platform/backend/Worker.h"

namespace httplib {
class Client;
}

namespace engine {

class HttpTransport : public BackendTransport {
 public:
  static constexpr int kDefaultTimeoutSeconds = 5;
  // `baseUrl`: "http://HOST:PORT" (checked by the caller with ParseBaseUrl).
  HttpTransport(const std::string& baseUrl, int timeoutSeconds = kDefaultTimeoutSeconds);
  ~HttpTransport() override;
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override;
  void WaitIdle() { m_Worker.WaitIdle(); }

  // Whether `url` looks like "http://HOST[:PORT]" (no path); the host is returned in `host`.
  static bool ParseBaseUrl(const std::string& url, std::string* host);

 private:
  std::unique_ptr<httplib::Client> m_Client;  // used on the worker thread only
  // Declared last: stops first. At exit it still sends what is queued for up to 2 s.
  Worker m_Worker{std::chrono::seconds(2)};
};

}  // namespace engine
