#include "server/http/HttpFront.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "server/core/Errors.h"
#include "server/core/RequestLog.h"
#include "server/core/Validation.h"

namespace vorrel::server {

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.rfind("127.", 0) == 0;
}

namespace {

void ErrorBody(httplib::Response& res, ErrorCode code, const std::string& message) {
  res.status = HttpStatusOf(code);
  res.set_content(Json{{"error", static_cast<int>(code)}, {"message", message}}.dump(), "application/json");
}

}  // namespace

HttpFront::HttpFront(ServerCore& core, HttpOptions options)
    : m_Core(core), m_Options(std::move(options)), m_Server(std::make_unique<httplib::Server>()) {
  auto& svr = *m_Server;
  int threads = m_Options.threads;
  svr.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  // A round submission may be larger than other bodies; the core holds each route to its own limit.
  svr.set_payload_max_length(m_Core.Settings().MaxRequestBytes());
  svr.set_keep_alive_max_count(100000);
  svr.set_tcp_nodelay(true);
  svr.set_read_timeout(10, 0);
  svr.set_write_timeout(10, 0);
  // A compressed body is refused from the headers, before a byte of it is read: the size limit
  // counts the bytes on the wire, and what they inflate to could be a thousand times more. The
  // connection closes behind the answer, since the body it announced was never read.
  svr.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (!RefusesBodyEncoding(req.get_header_value("Content-Encoding"))) return httplib::Server::HandlerResponse::Unhandled;
    ErrorBody(res, ErrorCode::EncodedBody, "request bodies are read without a Content-Encoding; send the JSON as it is");
    res.set_header("Connection", "close");
    Log(req.method, req.path, res.status, 0, 0);
    return httplib::Server::HandlerResponse::Handled;
  });

  svr.Post(R"(/v1/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    auto start = std::chrono::steady_clock::now();
    RequestContext context;
    context.ticket = req.get_header_value("X-Session-Ticket");
    context.loopback = IsLoopbackHost(req.remote_addr);
    context.address = req.remote_addr;
    Reply reply = m_Core.Handle(req.path, req.body, context);
    res.status = reply.status;
    res.set_content(reply.body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
    Log("POST", req.path, reply.status,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), reply.account);
  });
  svr.Get("/health", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(m_Core.Health().dump(), "application/json");
  });
  // Unknown routes, other methods and bodies over the limit, which never reach a handler.
  svr.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;  // a reply of the service itself
    if (res.status == 413)
      ErrorBody(res, ErrorCode::BodyTooLarge,
                "the body is larger than " + std::to_string(m_Core.Settings().MaxRequestBytes()) + " bytes");
    else if (res.status == 404 || res.status == 405)
      ErrorBody(res, ErrorCode::UnknownRoute, "no such route: " + req.method + " " + req.path.substr(0, 200));
    else if (res.status >= 500)
      ErrorBody(res, ErrorCode::Internal, "internal error");
    else
      ErrorBody(res, ErrorCode::BadRequest, "bad request");
    Log(req.method, req.path, res.status, 0, 0);
  });
  svr.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    ErrorBody(res, ErrorCode::Internal, "internal error");
  });
}

HttpFront::~HttpFront() = default;

int HttpFront::Bind() {
  if (m_Options.port == 0) return m_Server->bind_to_any_port(m_Options.host);
  return m_Server->bind_to_port(m_Options.host, m_Options.port) ? m_Options.port : -1;
}

void HttpFront::Run() { m_Server->listen_after_bind(); }

void HttpFront::Stop() { m_Server->stop(); }

void HttpFront::Log(const std::string& method, const std::string& path, int status, double ms, int64_t account) {
  if (!m_Options.requestLog) return;
  // The path only: a query string could carry anything.
  const std::string line = RequestLogLine(std::time(nullptr), method, path, status, ms, account);
  std::fputs(line.c_str(), stderr);
}

}  // namespace vorrel::server
