#pragma once
// The event loops, the listening socket and the worker pool behind HttpFront, and the calls
// they answer: the service's routes, /health, and JSON errors for everything else.
#include <asio.hpp>
#include <atomic>
#include <memory>
#include <vector>

#include "server/core/ServerCore.h"
#include "server/core/StaticSite.h"
#include "server/http/Connection.h"
#include "server/http/HttpFront.h"
#include "server/http/WorkerPool.h"

namespace vorrel::server::http {

class Front : public CallHandler {
 public:
  Front(ServerCore& core, HttpOptions options);
  ~Front() override;
  int Bind();
  void Run();
  void Stop();

  bool AnswersAtOnce(const Call& call) override;
  Response Answer(const Call& call) override;
  bool Defer(std::function<std::function<void()>()> task) override;
  void Refused(std::string_view method, std::string_view path, int status) override;

 private:
  void Accept();
  void Sweep(Loop& loop, asio::steady_timer& timer);
  void StopLoop(Loop& loop);
  void PinToCpu(size_t loop);
  // A path of the web page's files (with --web): everything but the routes and /health.
  bool SitePath(const std::string& path) const;
  Response ServeSite(const Call& call);
  void Log(std::string_view method, std::string_view path, int status, double ms, int64_t account);

  ServerCore& m_Core;
  HttpOptions m_Options;
  ConnectionLimits m_Limits;
  std::vector<std::unique_ptr<Loop>> m_Loops;
  std::unique_ptr<asio::ip::tcp::acceptor> m_Acceptor;  // on the first loop
  std::unique_ptr<asio::steady_timer> m_AcceptRetry;
  size_t m_NextLoop = 0;
  WorkerPool m_Workers;
  std::unique_ptr<StaticSite> m_Site;  // with --web
  std::atomic<bool> m_Stopped{false};
};

}  // namespace vorrel::server::http
