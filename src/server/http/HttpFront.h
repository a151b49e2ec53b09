#pragma once
// The service over HTTP/1.1: POST /v1/... with a JSON body, the session ticket in the header
// X-Session-Ticket, GET (and HEAD) /health, and with a web folder its files (GET, HEAD) at every
// other path (StaticSite). Event loops serve every connection without a
// thread of its own; reads answered from memory stay on the loop, calls that wait on storage
// go to a bounded worker pool (a full pool answers 503 with error 1107). The request log names
// method, path, status, time and account, never a ticket, a code or a body.
#include <memory>
#include <string>
#include <vector>

#include "server/core/ServerCore.h"

namespace vorrel::server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 8080;        // 0 picks a free port
  int loops = 0;          // event-loop threads; 0: one per core, at most 4
  int workers = 64;       // threads for calls that wait on storage
  int workerQueue = 1024; // calls waiting for a worker; more are refused
  int headerMs = 5000;    // a request's headers must arrive within this, from its first byte
  int idleMs = 60000;     // a kept-alive connection may wait this long for its next request
  bool requestLog = true;
  std::vector<int> loopCpus;  // loop i runs on CPU loopCpus[i % size] (benchmarks); empty: anywhere
  std::string webDir;  // the built web page, served at "/" beside the routes; empty: none
};

bool IsLoopbackHost(const std::string& host);

namespace http {
class Front;
}

class HttpFront {
 public:
  HttpFront(ServerCore& core, HttpOptions options);
  ~HttpFront();
  // Binds the address (listen backlog: the system's largest); the bound port, or -1.
  int Bind();
  // Serves until Stop(); requests in flight finish first (for at most 10 s).
  void Run();
  // From any thread, also before Run.
  void Stop();

 private:
  std::unique_ptr<http::Front> m_Front;
};

}  // namespace vorrel::server
