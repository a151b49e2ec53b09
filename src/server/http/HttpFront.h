#pragma once
// The service over HTTP/1.1: POST /v1/... with a JSON body, the session ticket in the header
// X-Session-Ticket, GET /health, and with a web folder its files (GET, HEAD) at every other path. Each request goes to ServerCore::Handle; the request log names
// method, path, status, time and account, never a ticket, a code or a body.
#include <atomic>
#include <memory>
#include <string>

#include "server/core/ServerCore.h"
#include "server/core/StaticSite.h"

namespace httplib {
class Server;
}

namespace vorrel::server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 8080;     // 0 picks a free port
  int threads = 128;   // a keep-alive connection holds one thread while it is open
  bool requestLog = true;
  std::string webDir;  // the built web page, served at "/" beside the routes; empty: none
};

bool IsLoopbackHost(const std::string& host);

class HttpFront {
 public:
  HttpFront(ServerCore& core, HttpOptions options);
  ~HttpFront();
  // Binds the address; the bound port, or -1 when binding failed.
  int Bind();
  // Serves until Stop(); requests in flight finish first.
  void Run();
  void Stop();

 private:
  void ServeSite(httplib::Server& svr);
  void Log(const std::string& method, const std::string& path, int status, double ms, int64_t account);
  ServerCore& m_Core;
  HttpOptions m_Options;
  std::unique_ptr<httplib::Server> m_Server;
  std::unique_ptr<StaticSite> m_Site;
};

}  // namespace vorrel::server
