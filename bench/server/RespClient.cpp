#include "RespClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

RespClient::RespClient(int port) {
  m_Fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(m_Fd);
    m_Fd = -1;
    return;
  }
  int one = 1;
  setsockopt(m_Fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

RespClient::~RespClient() {
  if (m_Fd >= 0) close(m_Fd);
}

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
  Pipeline(Command(parts), 0);
  return ReadLine();
}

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
