/*
 * Sends one request at a time over a single connection and blocks until its whole reply has been
 * read. Bytes gather in m_Buffer, first up to the blank line that ends the headers, then up to the
 * length they announce.
 */
#include "RawHttpClient.h"

#include <unistd.h>
#include <cstdlib>
#include <strings.h>

#include "Loopback.h"

RawHttpClient::RawHttpClient(int port) : m_Fd(ConnectLoopback(port)) {}

RawHttpClient::~RawHttpClient() {
  if (m_Fd >= 0) close(m_Fd);
}

int RawHttpClient::Post(const std::string& path, const std::string& ticket, const std::string& json, std::string* body) {
  std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                        "X-Session-Ticket: " + ticket + "\r\nContent-Length: " + std::to_string(json.size()) +
                        "\r\n\r\n" + json;
  if (write(m_Fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) return 0;
  size_t headerEnd;
  while ((headerEnd = m_Buffer.find("\r\n\r\n")) == std::string::npos) {
    char chunk[65536];
    ssize_t n = read(m_Fd, chunk, sizeof chunk);
    if (n <= 0) return 0;
    m_Buffer.append(chunk, static_cast<size_t>(n));
  }
  // The status follows the nine characters of "HTTP/1.1 ".
  int status = m_Buffer.size() > 12 ? std::atoi(m_Buffer.c_str() + 9) : 0;
  size_t length = 0;
  size_t at = 0;
  // Header names are compared without regard to case; with no such header the length stays 0 and
  // the body is empty.
  while (at < headerEnd) {
    size_t eol = m_Buffer.find("\r\n", at);
    if (strncasecmp(m_Buffer.c_str() + at, "Content-Length:", 15) == 0)
      length = std::strtoul(m_Buffer.c_str() + at + 15, nullptr, 10);
    at = eol + 2;
  }
  size_t total = headerEnd + 4 + length;
  while (m_Buffer.size() < total) {
    char chunk[65536];
    ssize_t n = read(m_Fd, chunk, sizeof chunk);
    if (n <= 0) return 0;
    m_Buffer.append(chunk, static_cast<size_t>(n));
  }
  if (body) *body = m_Buffer.substr(headerEnd + 4, length);
  // Only this reply is removed, so the next call starts at its own status line.
  m_Buffer.erase(0, total);
  return status;
}
