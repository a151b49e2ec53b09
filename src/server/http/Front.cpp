/*
 * Runs the HTTP side of the server: sockets are accepted on the first event loop, dealt out to all
 * loops in turn, and their requests answered on the loop or on a worker. Bind must succeed before
 * Run, which blocks until every loop has run out of work; Stop only posts the shutdown to the
 * loops. A loop's connections and stopping flag are touched on its own thread, so they need no
 * lock. A repeating sweep on each loop enforces the deadlines and keeps the loop alive until it is
 * stopped and empty.
 */
#include "server/http/Front.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

#include "server/core/RequestLog.h"

namespace vorrel::server::http {

namespace {

// Deadlines are only looked at this often, so a connection can outlast its own by about this long.
constexpr auto kSweepEvery = std::chrono::milliseconds(250);
constexpr auto kStopAtMost = std::chrono::seconds(10);

int LoopCount(int asked) {
  if (asked > 0) return asked;
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when it cannot tell, which becomes 1; 16 cores give 4 loops.
  return std::clamp(cores, 1, 4);
}

double MillisSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

}  // namespace

Front::Front(ServerCore& core, HttpOptions options)
    : m_Core(core),
      m_Options(std::move(options)),
      m_Workers(std::max(1, m_Options.workers), static_cast<size_t>(std::max(0, m_Options.workerQueue))) {
  // Connections keep a reference to m_Limits, so it is filled in before any can exist. `progress`
  // keeps its default.
  m_Limits.maxBody = m_Core.Settings().MaxRequestBytes();
  m_Limits.headers = std::chrono::milliseconds(m_Options.headerMs);
  m_Limits.idle = std::chrono::milliseconds(m_Options.idleMs);
  for (int i = 0; i < LoopCount(m_Options.loops); ++i) m_Loops.push_back(std::make_unique<Loop>());
  if (!m_Options.webDir.empty()) m_Site = std::make_unique<StaticSite>(m_Options.webDir);
}

Front::~Front() {
  // Workers stop first: their tasks hold connections and post replies to the loops cleared below.
  m_Workers.Stop();
  m_AcceptRetry.reset();  // I/O objects go before the loops that own their contexts
  m_Acceptor.reset();
  m_Loops.clear();
}

int Front::Bind() {
  using asio::ip::tcp;
  asio::error_code ec;
  tcp::endpoint endpoint;
  // A literal address is used as it is; anything else is resolved as a name, and only the first
  // result is tried.
  auto address = asio::ip::make_address(m_Options.host, ec);
  if (!ec) {
    endpoint = tcp::endpoint(address, static_cast<unsigned short>(m_Options.port));
  } else {
    tcp::resolver resolver(m_Loops[0]->context);
    auto found = resolver.resolve(m_Options.host, std::to_string(m_Options.port), ec);
    if (ec || found.empty()) return -1;
    endpoint = found.begin()->endpoint();
  }
  auto acceptor = std::make_unique<tcp::acceptor>(m_Loops[0]->context);
  acceptor->open(endpoint.protocol(), ec);
  // Each step runs only if the one before succeeded, so `ec` keeps the first failure.
  // reuse_address lets a restarted server bind while old connections are still in TIME_WAIT.
  if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor->bind(endpoint, ec);
  // SOMAXCONN: a burst of new clients waits in the kernel instead of being dropped.
  if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return -1;
  // Read back from the socket because a configured port of 0 lets the kernel choose one.
  int port = acceptor->local_endpoint(ec).port();
  m_Acceptor = std::move(acceptor);
  return port;
}

void Front::Run() {
  if (!m_Acceptor) return;
  Accept();
  // The sweep handlers hold references to these timers, so each has its own allocation: growing
  // the vector does not move them. The pending wait also keeps run() from returning on a loop
  // without connections.
  std::vector<std::unique_ptr<asio::steady_timer>> sweeps;
  for (auto& loop : m_Loops) {
    sweeps.push_back(std::make_unique<asio::steady_timer>(loop->context));
    Sweep(*loop, *sweeps.back());
  }
  std::vector<std::thread> threads;
  for (size_t i = 1; i < m_Loops.size(); ++i)
    threads.emplace_back([this, i] {
      PinToCpu(i);
      m_Loops[i]->context.run();
    });
  // The calling thread serves loop 0 itself, and is pinned like the others.
  PinToCpu(0);
  m_Loops[0]->context.run();
  for (auto& t : threads) t.join();
  m_Workers.Stop();
}

void Front::PinToCpu(size_t loop) {
  if (m_Options.loopCpus.empty()) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  // Loops share the list in turn: with CPUs {2, 3} and four loops, loops 0 and 2 get CPU 2, loops
  // 1 and 3 get CPU 3.
  CPU_SET(m_Options.loopCpus[loop % m_Options.loopCpus.size()], &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

void Front::Stop() {
  // Only the first call does anything, so hardStop is not pushed back by a second one.
  if (m_Stopped.exchange(true)) return;
  for (auto& loop : m_Loops) {
    Loop* l = loop.get();
    asio::post(l->context, [this, l] { StopLoop(*l); });
  }
}

void Front::StopLoop(Loop& loop) {
  loop.stopping = true;
  loop.hardStop = SteadyClock::now() + kStopAtMost;
  // The acceptor and its retry timer run on loop 0, so only that loop's thread may touch them.
  if (&loop == m_Loops[0].get()) {
    asio::error_code ec;
    if (m_Acceptor) m_Acceptor->close(ec);
    if (m_AcceptRetry) m_AcceptRetry->cancel();
  }
  // Collected first because Close erases the connection from the set being walked.
  std::vector<Connection*> idle;
  for (Connection* c : loop.connections)
    if (c->Idle()) idle.push_back(c);
  for (Connection* c : idle) c->Close();
}

void Front::Accept() {
  // The socket is created on its future loop's context, but this handler runs on the acceptor's
  // loop, number 0.
  Loop& target = *m_Loops[m_NextLoop++ % m_Loops.size()];
  m_Acceptor->async_accept(target.context, [this, &target](const asio::error_code& error, asio::ip::tcp::socket socket) {
    if (m_Loops[0]->stopping || !m_Acceptor->is_open()) return;
    if (error) {
      // Out of descriptors (or another passing fault): try again shortly rather than spin.
      if (!m_AcceptRetry) m_AcceptRetry = std::make_unique<asio::steady_timer>(m_Loops[0]->context);
      m_AcceptRetry->expires_after(std::chrono::milliseconds(50));
      m_AcceptRetry->async_wait([this](const asio::error_code& e) {
        if (!e && !m_Loops[0]->stopping) Accept();
      });
      // The retry timer calls Accept instead of the line at the end, so one accept is pending at a
      // time.
      return;
    }
    // Moves to the target's thread before its connection set is touched. Start's pending read then
    // holds the connection; if Start closes it, it is destroyed with this statement.
    asio::post(target.context, [this, &target, s = std::move(socket)]() mutable {
      if (target.stopping) return;
      std::make_shared<Connection>(std::move(s), target, *this, m_Limits)->Start();
    });
    Accept();
  });
}

// Every connection past its deadline ends (see Connection::UpdateDeadline); while stopping,
// idle ones end at once and, after kStopAtMost, all of them.
void Front::Sweep(Loop& loop, asio::steady_timer& timer) {
  auto now = SteadyClock::now();
  // Close and Expire can erase from loop.connections, so the due ones are gathered before any is
  // ended.
  std::vector<Connection*> due;
  for (Connection* c : loop.connections)
    if (c->Deadline() <= now || (loop.stopping && (c->Idle() || now >= loop.hardStop))) due.push_back(c);
  // Expire may still send a 408 and set a new deadline, which a stopping loop does not wait for.
  for (Connection* c : due) {
    if (loop.stopping) c->Close();
    else c->Expire();
  }
  if (loop.stopping && loop.connections.empty()) return;  // the loop's work is done
  timer.expires_after(kSweepEvery);
  timer.async_wait([this, &loop, &timer](const asio::error_code& e) {
    if (!e) Sweep(loop, timer);
  });
}

bool Front::AnswersAtOnce(const Call& call) {
  // Decided before the core is asked: with a site, a POST outside /v1/ never gets to
  // AnswersFromMemory.
  if (SitePath(call.path)) return call.method != "GET" && call.method != "HEAD";  // files are read on a worker
  if (call.method != "POST") return true;  // /health and refusals
  return m_Core.AnswersFromMemory(call.path);
}

bool Front::Defer(std::function<std::function<void()>()> task) { return m_Workers.TrySubmit(std::move(task)); }

// Runs on a loop thread or a worker, as AnswersAtOnce decided, so several calls can be in here at
// once. Standard exceptions end here as a 500 instead of escaping into that thread.
Response Front::Answer(const Call& call) {
  Response response;
  try {
    if (SitePath(call.path)) {
      response = ServeSite(call);
    } else if (call.method == "POST" && call.path.rfind("/v1/", 0) == 0) {
      RequestContext context;
      context.ticket = call.ticket;
      context.loopback = call.loopback;
      context.address = call.address;
      Reply reply = m_Core.Handle(call.path, call.body, context);
      response.status = reply.status;
      response.account = reply.account;
      // With `replace`, invalid UTF-8 in a reply becomes U+FFFD; the default handler would throw
      // and turn the reply into a 500.
      response.body = reply.body.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if ((call.method == "GET" || call.method == "HEAD") && call.path == "/health") {
      response.body = m_Core.Health().dump();  // logged like every request (a poller shows in the log)
    } else {
      response = ErrorResponse(404, ErrorCode::UnknownRoute, "no such route: " + call.method + " " + call.path.substr(0, 200));
    }
  } catch (const std::exception& e) {
    std::cerr << "vorrel-server: internal error on " << EscapeLogField(call.path.substr(0, 100)) << ": " << e.what() << "\n";
    response = ErrorResponse(500, ErrorCode::Internal, "internal error");
  }
  // `received` is set when the request is dispatched, so the logged time includes the wait in the
  // worker queue.
  Log(call.method, call.path, response.status, MillisSince(call.received), response.account);
  return response;
}

bool Front::SitePath(const std::string& path) const {
  // rfind from position 0 is a prefix test: "/v1/x" belongs to the API, "/a/v1/x" to the site.
  // Without a webDir there is no site, so this is false for every path.
  return m_Site && path.rfind("/v1/", 0) != 0 && path != "/health";
}

Response Front::ServeSite(const Call& call) {
  StaticRequest request;
  // A HEAD reply leaves its body out when it is written, keeping the length: it is read as a GET.
  request.method = call.method == "HEAD" ? "GET" : call.method;
  request.path = call.path;
  request.acceptEncoding = call.acceptEncoding;
  request.ifNoneMatch = call.ifNoneMatch;
  Reply reply = m_Site->Serve(request);
  Response response;
  response.status = reply.status;
  response.contentType = reply.contentType;
  response.headers = std::move(reply.headers);
  response.body = reply.raw ? std::move(*reply.raw) : std::string();
  return response;
}

// Such a request has no measured time and no known account, so both are logged as 0.
void Front::Refused(std::string_view method, std::string_view path, int status) { Log(method, path, status, 0, 0); }

void Front::Log(std::string_view method, std::string_view path, int status, double ms, int64_t account) {
  if (!m_Options.requestLog) return;
  // The path only: a query string could carry anything.
  const std::string line = RequestLogLine(std::time(nullptr), std::string(method), std::string(path), status, ms, account);
  // The whole line goes out in one call, because loops and workers log at the same time and stdio
  // locks the stream per call.
  std::fputs(line.c_str(), stderr);
}

}  // namespace vorrel::server::http
