#pragma once
// What the front writes back: a status, a content type, any further headers and a body of any
// bytes. Serialised whole into the connection's output (headers and body leave in one send).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/core/Errors.h"

namespace vorrel::server::http {

struct Response {
  int status = 200;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;  // besides type, length and connection
  std::string body;
  int64_t account = 0;  // the signed-in caller, for the request log
};

// {"error": code, "message": text} with the given HTTP status.
Response ErrorResponse(int status, ErrorCode code, const std::string& message);
// Appends the response to `out`; `head` leaves the body out (a HEAD request), keeping its length.
// An HTTP/1.0 client (`http10`) is told when the connection stays open: it assumes it closes.
void AppendResponse(std::string& out, const Response& response, bool keepAlive, bool head, bool http10 = false);
const char* StatusText(int status);

}  // namespace vorrel::server::http
