#include "server/http/Connection.h"

#include <cstring>

#include "server/core/Validation.h"
#include "server/http/HttpFront.h"

namespace vorrel::server::http {

namespace {

constexpr size_t kReadChunk = 16 * 1024;

bool IsHead(std::string_view method) { return method == "HEAD"; }

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, Loop& loop, CallHandler& handler, const ConnectionLimits& limits)
    : m_Socket(std::move(socket)), m_Loop(loop), m_Handler(handler), m_Limits(limits), m_In(kReadChunk) {}

Connection::~Connection() { m_Loop.connections.erase(this); }

void Connection::Start() {
  m_Loop.connections.insert(this);
  asio::error_code ec;
  m_Socket.set_option(asio::ip::tcp::no_delay(true), ec);
  auto remote = m_Socket.remote_endpoint(ec);
  if (ec) return Close();
  m_Address = remote.address().to_string();
  m_Loopback = IsLoopbackHost(m_Address);
  UpdateDeadline();
  Read();
}

bool Connection::Idle() const {
  if (m_Busy || m_Writing || !m_Out.empty() || Buffered() > 0) return false;
  asio::error_code ec;
  return m_Closed || m_Socket.available(ec) == 0;  // bytes the kernel holds are requests too
}

void Connection::Close() {
  if (m_Closed) return;
  m_Closed = true;
  asio::error_code ec;
  m_Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  m_Socket.close(ec);  // cancels the pending read and write; their handlers drop the last references
  m_Loop.connections.erase(this);
}

void Connection::Expire() {
  // A request begun and not finished in time gets a reason; an idle connection just ends.
  if (!m_Writing && !m_Busy && Buffered() > 0 && !m_CloseAfterWrite) {
    m_Handler.Refused("-", "-", 408);
    Refuse(408, ErrorCode::BadRequest, "the request did not arrive in time");
    m_Deadline = SteadyClock::now() + m_Limits.progress;
    Flush();
    return;
  }
  Close();
}

void Connection::Read() {
  if (m_Reading || m_Closed || m_PeerDone || m_CloseAfterWrite) return;
  if (m_Start == m_Length) {
    m_Start = m_Length = 0;
    if (m_In.size() > 4 * kReadChunk) std::vector<char>(kReadChunk).swap(m_In);  // a large body does not stay
  }
  if (m_In.size() - m_Length < kReadChunk / 4) {
    // Moving or growing the buffer invalidates what the parser points at: it starts over.
    if (m_Start > 0) {
      std::memmove(m_In.data(), m_In.data() + m_Start, m_Length - m_Start);
      m_Length -= m_Start;
      m_Start = 0;
    }
    const size_t most = RequestParser::kMaxHeaderBytes + m_Limits.maxBody + kReadChunk;
    if (m_In.size() - m_Length < kReadChunk / 4 && m_In.size() < most)
      m_In.resize(std::min(most, m_In.size() * 2));
    m_Parser.Reset();
    m_HeadersChecked = false;
    if (m_In.size() == m_Length) return;  // full: the requests in it are answered first
  }
  m_Reading = true;
  m_Socket.async_read_some(asio::buffer(m_In.data() + m_Length, m_In.size() - m_Length),
                           [self = shared_from_this()](const asio::error_code& error, size_t bytes) {
                             self->OnRead(error, bytes);
                           });
}

void Connection::OnRead(const asio::error_code& error, size_t bytes) {
  m_Reading = false;
  if (m_Closed) return;
  if (m_Lingering) {
    if (error) return Close();
    return Linger();
  }
  if (error) {
    if (error != asio::error::eof) return Close();
    m_PeerDone = true;  // what it sent before is still answered
  }
  auto now = SteadyClock::now();
  if (bytes > 0) {
    if (Buffered() == 0) m_RequestBegan = now;
    m_Length += bytes;
    m_LastProgress = now;
  }
  Process();
}

void Connection::Process() {
  while (!m_Busy && !m_Closed && !m_CloseAfterWrite && Buffered() > 0) {
    std::string_view data(m_In.data() + m_Start, Buffered());
    ParseResult result = m_Parser.Parse(data);
    if (result == ParseResult::Incomplete) break;
    if (result == ParseResult::Bad) {
      m_Handler.Refused("-", "-", 400);
      Refuse(400, ErrorCode::BadRequest, "malformed HTTP request");
      break;
    }
    if (result == ParseResult::HeadersTooLarge) {
      m_Handler.Refused("-", "-", 431);
      Refuse(431, ErrorCode::BadRequest, "the request's headers are larger than " +
                                             std::to_string(RequestParser::kMaxHeaderBytes) + " bytes");
      break;
    }
    const Request& request = m_Parser.Get();
    if (result == ParseResult::Chunked) {
      m_Handler.Refused(request.method, request.path, 411);
      Refuse(411, ErrorCode::BadRequest, "a request body needs a Content-Length");
      break;
    }
    if (!m_HeadersChecked && !CheckHeaders(request)) break;
    if (result == ParseResult::HeadersReady) break;
    // Consumed before it is answered (its views stay valid: the buffer moves only in Read).
    const Request complete = request;
    m_Start += m_Parser.Consumed();
    m_Parser.Reset();
    m_HeadersChecked = false;
    if (Buffered() > 0) m_RequestBegan = SteadyClock::now();
    Dispatch(complete);
  }
  if (m_PeerDone && !m_Busy && !m_CloseAfterWrite) {
    // Nothing more will come: a partial request is dropped, the answers already made still go.
    m_CloseAfterWrite = true;
    if (m_Out.empty() && !m_Writing) return Close();
  }
  Flush();
  Read();
  UpdateDeadline();
}

// Refusals made on the headers alone, before any byte of the body is read (and never inflated).
bool Connection::CheckHeaders(const Request& request) {
  m_HeadersChecked = true;
  // The size limit counts the bytes on the wire; what they would inflate to is never made.
  if (RefusesBodyEncoding(std::string(request.contentEncoding))) {
    m_Handler.Refused(request.method, request.path, HttpStatusOf(ErrorCode::EncodedBody));
    Refuse(HttpStatusOf(ErrorCode::EncodedBody), ErrorCode::EncodedBody,
           "request bodies are read without a Content-Encoding; send the JSON as it is");
    return false;
  }
  if (request.contentLength > m_Limits.maxBody) {
    m_Handler.Refused(request.method, request.path, 413);
    Refuse(413, ErrorCode::BodyTooLarge, "the body is larger than " + std::to_string(m_Limits.maxBody) + " bytes");
    return false;
  }
  if (request.expectContinue && request.contentLength > 0 && Buffered() < m_Parser.Consumed())
    m_Out += "HTTP/1.1 100 Continue\r\n\r\n";
  return true;
}

void Connection::Dispatch(const Request& request) {
  const bool keepAlive = request.keepAlive;
  m_Http10 = request.http10;  // replies leave in request order: this one's is the next
  const bool head = IsHead(request.method);
  Call local;
  local.method.assign(request.method);
  if (!DecodePath(request.path, &local.path)) {
    m_Handler.Refused(request.method, request.path, 400);
    return Reply(ErrorResponse(400, ErrorCode::BadRequest, "malformed path"), keepAlive, head);
  }
  local.ticket.assign(request.ticket);
  local.acceptEncoding.assign(request.acceptEncoding);
  local.ifNoneMatch.assign(request.ifNoneMatch);
  local.body.assign(request.body);
  local.loopback = m_Loopback;
  local.address = m_Address;
  local.received = SteadyClock::now();
  if (m_Handler.AnswersAtOnce(local)) return Reply(m_Handler.Answer(local), keepAlive, head);
  // Pipelined requests behind this one wait in the buffer: answers leave in request order.
  auto call = std::make_shared<Call>(std::move(local));
  m_Busy = true;
  auto self = shared_from_this();
  auto executor = m_Socket.get_executor();
  CallHandler& handler = m_Handler;
  // The worker hands its reference on with the reply: the connection only ever ends on its loop.
  bool taken = m_Handler.Defer([self, executor, call, &handler, keepAlive, head]() mutable -> std::function<void()> {
    auto response = std::make_shared<Response>(handler.Answer(*call));
    return [self = std::move(self), executor, response, keepAlive, head]() mutable {
      asio::post(executor, [self = std::move(self), response, keepAlive, head] {
        self->m_Busy = false;
        if (self->m_Closed) return;
        self->Reply(*response, keepAlive, head);
        self->Process();
      });
    };
  });
  if (!taken) {
    m_Busy = false;
    m_Handler.Refused(call->method, call->path, 503);
    Response busy = ErrorResponse(503, ErrorCode::TooManyRequests, "the server is busy; try again shortly");
    busy.headers.emplace_back("Retry-After", "1");
    Reply(busy, keepAlive, head);
  }
}

// While the server stops, the requests already received are still answered; the last of them
// closes the connection.
bool Connection::CompleteRequestBuffered() const {
  RequestParser parser;
  return Buffered() > 0 && parser.Parse(std::string_view(m_In.data() + m_Start, Buffered())) == ParseResult::Complete;
}

void Connection::Reply(const Response& response, bool keepAlive, bool head) {
  if (m_Loop.stopping && !CompleteRequestBuffered()) keepAlive = false;
  AppendResponse(m_Out, response, keepAlive, head, m_Http10);
  if (!keepAlive) m_CloseAfterWrite = true;
}

// The request cannot be read on: answer and close (its body, if any, is never read).
void Connection::Refuse(int status, ErrorCode code, const std::string& message) {
  Reply(ErrorResponse(status, code, message), false, false);
}

void Connection::Flush() {
  if (m_Writing || m_Out.empty() || m_Closed) return;
  m_Sending.clear();
  m_Sending.swap(m_Out);
  m_Writing = true;
  m_LastProgress = SteadyClock::now();
  asio::async_write(m_Socket, asio::buffer(m_Sending),
                    [self = shared_from_this()](const asio::error_code& error, size_t) { self->OnWritten(error); });
}

void Connection::OnWritten(const asio::error_code& error) {
  m_Writing = false;
  if (m_Closed) return;
  if (error) return Close();
  if (m_Sending.capacity() > 256 * 1024) std::string().swap(m_Sending);  // a large page does not stay
  if (!m_Out.empty()) return Flush();
  if (m_CloseAfterWrite && Buffered() == 0 && m_PeerDone) return Close();
  if (m_CloseAfterWrite) return Linger();
  if (m_Loop.stopping && Idle()) return Close();
  Read();
  UpdateDeadline();
}

// Closing with unread bytes in the kernel would reset the connection and could take the reply
// with it: our side ends first, what the client still sends is read and dropped (a little while).
void Connection::Linger() {
  if (!m_Lingering) {
    m_Lingering = true;
    m_Deadline = SteadyClock::now() + std::chrono::seconds(2);
    asio::error_code ec;
    m_Socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    m_Start = m_Length = 0;
  }
  if (m_Closed || m_Reading) return;
  m_Reading = true;
  m_Socket.async_read_some(asio::buffer(m_In.data(), m_In.size()),
                           [self = shared_from_this()](const asio::error_code& error, size_t bytes) {
                             self->m_Reading = false;
                             self->m_Drained += bytes;
                             if (error || self->m_Drained > (1u << 20)) return self->Close();
                             self->Linger();
                           });
}

void Connection::UpdateDeadline() {
  if (m_Lingering) return;
  auto now = SteadyClock::now();
  if (m_Writing) m_Deadline = m_LastProgress + m_Limits.progress;
  else if (m_Busy) m_Deadline = SteadyClock::time_point::max();
  else if (Buffered() > 0)
    m_Deadline = m_Parser.HaveHeaders() ? m_LastProgress + m_Limits.progress : m_RequestBegan + m_Limits.headers;
  else m_Deadline = now + m_Limits.idle;
}

}  // namespace vorrel::server::http
