#pragma once
// One client connection on an event loop: non-blocking reads into one buffer, requests parsed
// in place and answered in order (pipelined ones too), every reply of a read written in one
// send. A call that waits on storage goes to the worker pool while the loop serves others; an
// idle or slow client costs its buffer, never a thread.
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "server/http/RequestParser.h"
#include "server/http/Response.h"

namespace vorrel::server::http {

using SteadyClock = std::chrono::steady_clock;

// One request, copied out of the buffer for whoever answers it.
struct Call {
  std::string method, path, ticket, body;
  std::string acceptEncoding, ifNoneMatch;  // for the web page's files
  bool loopback = false;
  std::string address;  // the client's, for the login limit
  SteadyClock::time_point received;
};

// What a connection asks of the front.
class CallHandler {
 public:
  virtual ~CallHandler() = default;
  // The call waits on nothing (in-memory reads): answered on the loop thread.
  virtual bool AnswersAtOnce(const Call& call) = 0;
  virtual Response Answer(const Call& call) = 0;
  // Hands a task to the worker pool; false when the pool is full.
  virtual bool Defer(std::function<std::function<void()>()> task) = 0;
  // A request the front refused itself (never reached Answer), for the request log.
  virtual void Refused(std::string_view method, std::string_view path, int status) = 0;
};

struct ConnectionLimits {
  size_t maxBody = 64 * 1024;
  std::chrono::milliseconds headers{5000};  // a request's headers, from its first byte
  std::chrono::milliseconds idle{60000};    // a kept-alive connection between requests
  std::chrono::milliseconds progress{10000};  // a body that stops arriving, a reply the client stops reading
};

class Connection;

// One event-loop thread and the connections it serves.
struct Loop {
  std::unordered_set<Connection*> connections;  // declared first: it outlives the context's handlers
  asio::io_context context{1};
  bool stopping = false;
  SteadyClock::time_point hardStop;  // after it, connections still busy are closed
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::ip::tcp::socket socket, Loop& loop, CallHandler& handler, const ConnectionLimits& limits);
  ~Connection();
  void Start();
  // Loop-thread checks, from the loop's sweep.
  bool Idle() const;
  SteadyClock::time_point Deadline() const { return m_Deadline; }
  void Expire();
  void Close();

 private:
  void Read();
  void OnRead(const asio::error_code& error, size_t bytes);
  void Process();
  bool CheckHeaders(const Request& request);
  void Dispatch(const Request& request);
  void Reply(const Response& response, bool keepAlive, bool head);
  bool CompleteRequestBuffered() const;
  void Refuse(int status, ErrorCode code, const std::string& message);
  void Flush();
  void OnWritten(const asio::error_code& error);
  void Linger();
  void UpdateDeadline();
  size_t Buffered() const { return m_Length - m_Start; }

  asio::ip::tcp::socket m_Socket;
  Loop& m_Loop;
  CallHandler& m_Handler;
  const ConnectionLimits& m_Limits;
  bool m_Loopback = false;
  bool m_Http10 = false;  // the request being answered: a kept-alive 1.0 client is told so
  std::string m_Address;

  std::vector<char> m_In;
  size_t m_Start = 0, m_Length = 0;  // the unconsumed bytes: [m_Start, m_Length)
  RequestParser m_Parser;
  bool m_HeadersChecked = false;
  std::string m_Out, m_Sending;

  bool m_Reading = false, m_Writing = false, m_Busy = false;
  bool m_PeerDone = false;        // the client sent its last byte (EOF)
  bool m_CloseAfterWrite = false;
  bool m_Closed = false;
  bool m_Lingering = false;
  size_t m_Drained = 0;
  SteadyClock::time_point m_RequestBegan, m_LastProgress, m_Deadline;
};

}  // namespace vorrel::server::http
