/*
 * Encodes commands, writes them to one connection and reads replies back as lines through
 * m_Buffer, which keeps what a read brought beyond the current line. A broken connection ends in
 * an exception.
 */
#include "RespClient.h"

#include <unistd.h>
#include <stdexcept>

#include "Loopback.h"

RespClient::RespClient(int port) : m_Fd(ConnectLoopback(port)) {}

RespClient::~RespClient() {
  if (m_Fd >= 0) close(m_Fd);
}

// Lengths count bytes: {"GET", "a"} becomes *2, $3, GET, $1, a, each ended by CRLF.
std::string RespClient::Command(const std::vector<std::string>& parts) {
  std::string out = "*" + std::to_string(parts.size()) + "\r\n";
  for (const auto& p : parts) out += "$" + std::to_string(p.size()) + "\r\n" + p + "\r\n";
  return out;
}

void RespClient::Pipeline(const std::string& commands, size_t count) {
  size_t sent = 0;
  while (sent < commands.size()) {
    ssize_t n = write(m_Fd, commands.data() + sent, commands.size() - sent);
    if (n <= 0) throw std::runtime_error("redis: write failed");
    sent += static_cast<size_t>(n);
  }
  for (size_t i = 0; i < count; ++i) ReadLine();
}

std::string RespClient::Call(const std::vector<std::string>& parts) {
  // A count of 0 makes Pipeline only write, leaving the reply for the ReadLine below.
  Pipeline(Command(parts), 0);
  return ReadLine();
}

// Returns the line without its CRLF, blocking until one is complete.
std::string RespClient::ReadLine() {
  for (;;) {
    size_t end = m_Buffer.find("\r\n");
    if (end != std::string::npos) {
      std::string line = m_Buffer.substr(0, end);
      m_Buffer.erase(0, end + 2);
      return line;
    }
    char chunk[65536];
    ssize_t n = read(m_Fd, chunk, sizeof chunk);
    if (n <= 0) throw std::runtime_error("redis: connection closed");
    m_Buffer.append(chunk, static_cast<size_t>(n));
  }
}
