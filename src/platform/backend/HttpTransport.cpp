/*
 * Sends each POST as a job on the worker thread, so Post returns at once and the callback runs on
 * that thread, not the caller's. The worker runs one job at a time, which lets the jobs share one
 * client without a lock and answers calls in the order they were made.
 */
#include "platform/backend/HttpTransport.h"

#include <httplib.h>

namespace engine {

bool HttpTransport::ParseBaseUrl(const std::string& url, std::string* host) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) return false;
  std::string rest = url.substr(scheme.size());
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  if (rest.empty() || rest.find('/') != std::string::npos) return false;
  const size_t colon = rest.rfind(':');
  std::string name = colon == std::string::npos ? rest : rest.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = rest.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  if (name.empty()) return false;
  if (host) *host = name;
  return true;
}

HttpTransport::HttpTransport(const std::string& baseUrl, int timeoutSeconds)
    : m_Client(std::make_unique<httplib::Client>(baseUrl)) {
  m_Client->set_tcp_nodelay(true);
  m_Client->set_keep_alive(true);
  m_Client->set_connection_timeout(timeoutSeconds, 0);
  m_Client->set_read_timeout(timeoutSeconds, 0);
  m_Client->set_write_timeout(timeoutSeconds, 0);
}

// Defined here because the header only declares httplib::Client, and destroying the unique_ptr
// needs the complete type.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Post(const std::string& route, std::string body, std::string ticket, Done done) {
  m_Worker.Push([this, route, body = std::move(body), ticket = std::move(ticket), done = std::move(done)] {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("X-Session-Ticket", ticket);
    httplib::Result result = m_Client->Post(route.c_str(), headers, body, "application/json");
    // An empty result means no HTTP response came. An error status such as 404 is a response and
    // is passed on below with its body.
    if (!result) {
      done(0, "no answer from the backend (" + httplib::to_string(result.error()) + ")");
      return;
    }
    done(result->status, result->body);
  });
}

}  // namespace engine
