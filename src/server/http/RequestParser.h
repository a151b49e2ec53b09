#pragma once
// HTTP/1.1 requests read in place: the parsed request points into the connection's buffer and
// stays valid until the buffer is consumed. Only the headers the service uses are kept.
#include <cstddef>
#include <string>
#include <string_view>

namespace vorrel::server::http {

struct Request {
  std::string_view method, target, path;  // path: the target up to '?', not yet decoded
  std::string_view ticket;                // X-Session-Ticket
  std::string_view contentEncoding;
  std::string_view acceptEncoding, ifNoneMatch;  // for the web page's files
  std::string_view body;
  size_t contentLength = 0;
  bool http10 = false;
  bool keepAlive = true;
  bool expectContinue = false;
};

enum class ParseResult {
  Incomplete,     // more bytes are needed (headers, or the body of `contentLength`)
  HeadersReady,   // headers parsed, the body is still arriving (`contentLength` says how much)
  Complete,       // headers and body; `Consumed()` bytes belong to this request
  Bad,            // malformed: answer 400 and close
  HeadersTooLarge,
  Chunked,        // a request body in chunks: refused (411), the body length must be given
};

class RequestParser {
 public:
  static constexpr size_t kMaxHeaderBytes = 16 * 1024;

  // Parses from `data` (every byte of the request received so far). Call again with the
  // same start and more bytes until it is no longer Incomplete/HeadersReady.
  ParseResult Parse(std::string_view data);
  const Request& Get() const { return m_Request; }
  size_t Consumed() const { return m_HeaderBytes + m_Request.contentLength; }
  bool HaveHeaders() const { return m_HeaderBytes > 0; }
  void Reset();

 private:
  ParseResult ParseHeaders(std::string_view head);
  Request m_Request;
  size_t m_HeaderBytes = 0;  // request line and headers, with the blank line
  size_t m_Searched = 0;     // bytes already searched for the blank line (a trickling client stays linear)
};

// Decodes %XX escapes of a path; false when one is malformed.
bool DecodePath(std::string_view path, std::string* out);

}  // namespace vorrel::server::http
