/*
 * Builds JSON error bodies and writes a Response out as HTTP/1.1 text. AppendResponse adds to the
 * end of `out`, so several answers can be gathered there in order, and takes the reason phrase
 * from StatusText. Header names and values are written as given and must hold no line breaks.
 */
#include "server/http/Response.h"

#include <nlohmann/json.hpp>

namespace vorrel::server::http {

Response ErrorResponse(int status, ErrorCode code, const std::string& message) {
  Response r;
  r.status = status;
  // Text that is not valid UTF-8 gets replacement characters; with the default handler dump would
  // throw.
  r.body = nlohmann::json{{"error", static_cast<int>(code)}, {"message", message}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  return r;
}

const char* StatusText(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    // Codes not listed borrow a phrase from their range: 422 reads "Bad Request", 502 reads
    // "Internal Server Error".
    default: return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Internal Server Error";
  }
}

void AppendResponse(std::string& out, const Response& response, bool keepAlive, bool head, bool http10) {
  out += "HTTP/1.1 ";
  out += std::to_string(response.status);
  out += ' ';
  out += StatusText(response.status);
  out += "\r\nContent-Type: ";
  out += response.contentType;
  out += "\r\nContent-Length: ";
  out += std::to_string(response.body.size());
  // An HTTP/1.1 connection stays open by default, so that case only ends the Content-Length line.
  out += !keepAlive ? "\r\nConnection: close\r\n" : http10 ? "\r\nConnection: keep-alive\r\n" : "\r\n";
  for (const auto& [name, value] : response.headers) {
    out += name;
    out += ": ";
    out += value;
    out += "\r\n";
  }
  out += "\r\n";
  if (!head) out += response.body;
}

}  // namespace vorrel::server::http
