/*
 * Speaks the Redis protocol over one blocking TCP socket. Call and Pipeline encode commands and
 * Send writes them; Read then parses the replies, with Line and Fill drawing bytes into m_Buffer,
 * whose part before m_Pos is consumed. Replies are matched to commands by order alone, so one
 * thread at a time may use a client and must read every reply. A failed send or read closes the
 * socket for good: nothing here reconnects.
 */
#include "server/core/RedisClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace vorrel::server {

namespace {

// Lengths count bytes, so a part may itself contain line breaks. {"GET", "a"} becomes *2, $3, GET,
// $1, a, each ended by CRLF.
std::string Encode(const std::vector<std::string>& parts) {
  std::string out = "*" + std::to_string(parts.size()) + "\r\n";
  for (const auto& p : parts) out += "$" + std::to_string(p.size()) + "\r\n" + p + "\r\n";
  return out;
}

}  // namespace

bool ParseRedisUrl(const std::string& url, RedisAddress* out) {
  const std::string scheme = "redis://";
  if (url.rfind(scheme, 0) != 0) return false;
  std::string rest = url.substr(scheme.size());
  RedisAddress a;
  size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    std::string space = rest.substr(slash + 1);
    for (char c : space)
      if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    if (!space.empty()) a.keyPrefix = space + ":";
    rest = rest.substr(0, slash);
  }
  size_t colon = rest.rfind(':');
  if (colon != std::string::npos) {
    std::string port = rest.substr(colon + 1);
    char* end = nullptr;
    long p = std::strtol(port.c_str(), &end, 10);
    if (port.empty() || *end || p < 1 || p > 65535) return false;
    a.port = static_cast<int>(p);
    rest = rest.substr(0, colon);
  }
  // An '@' would introduce a login, which is not supported, so such a URL is refused and not taken
  // as a host name.
  if (rest.empty() || rest.find('@') != std::string::npos) return false;
  a.host = rest;
  *out = a;
  return true;
}

RedisClient::RedisClient(const RedisAddress& address) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("redis: cannot resolve " + address.host);
  // A name can resolve to several addresses; they are tried in order until one connects.
  for (addrinfo* a = found; a && m_Fd < 0; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // Two seconds per socket call. A timeout surfaces as a failed send or read, which closes the
    // connection, so a late reply cannot be taken for the next command's.
    timeval timeout{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) m_Fd = fd;
    else close(fd);
  }
  freeaddrinfo(found);
  if (m_Fd < 0) throw std::runtime_error("redis: cannot connect to " + address.host + ":" + std::to_string(address.port));
}

RedisClient::~RedisClient() {
  if (m_Fd >= 0) close(m_Fd);
}

void RedisClient::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which would end the
    // process. A send may take only part of the bytes, hence the loop.
    ssize_t n = m_Fd < 0 ? -1 : send(m_Fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      if (m_Fd >= 0) close(m_Fd);
      m_Fd = -1;
      throw std::runtime_error("redis: write failed");
    }
    sent += static_cast<size_t>(n);
  }
}

void RedisClient::Fill() {
  // Dropping the consumed bytes shifts the buffer, so offsets taken before a Fill are invalid
  // after it; Line searches again from m_Pos for that reason.
  if (m_Pos > 0) {
    m_Buffer.erase(0, m_Pos);
    m_Pos = 0;
  }
  char chunk[65536];
  ssize_t n = m_Fd < 0 ? -1 : read(m_Fd, chunk, sizeof chunk);
  if (n <= 0) {
    if (m_Fd >= 0) close(m_Fd);
    m_Fd = -1;
    throw std::runtime_error("redis: connection closed or timed out");
  }
  m_Buffer.append(chunk, static_cast<size_t>(n));
}

std::string RedisClient::Line() {
  for (;;) {
    size_t end = m_Buffer.find("\r\n", m_Pos);
    if (end != std::string::npos) {
      std::string line = m_Buffer.substr(m_Pos, end - m_Pos);
      m_Pos = end + 2;
      return line;
    }
    Fill();
  }
}

RedisReply RedisClient::Read() {
  std::string line = Line();
  if (line.empty()) throw std::runtime_error("redis: empty reply line");
  RedisReply r;
  std::string rest = line.substr(1);
  switch (line[0]) {
    case '+': r.type = RedisReply::Type::Status; r.text = rest; return r;
    case '-': r.type = RedisReply::Type::Error; r.text = rest; return r;
    case ':': r.type = RedisReply::Type::Integer; r.integer = std::strtoll(rest.c_str(), nullptr, 10); return r;
    case '$': {
      // The body is taken by its length, as it may contain CRLF; the 2 extra bytes are the CRLF
      // behind it.
      long long size = std::strtoll(rest.c_str(), nullptr, 10);
      if (size < 0) return r;  // nil
      while (m_Buffer.size() - m_Pos < static_cast<size_t>(size) + 2) Fill();
      r.type = RedisReply::Type::Bulk;
      r.text = m_Buffer.substr(m_Pos, static_cast<size_t>(size));
      m_Pos += static_cast<size_t>(size) + 2;
      return r;
    }
    case '*': {
      long long count = std::strtoll(rest.c_str(), nullptr, 10);
      if (count < 0) return r;
      r.type = RedisReply::Type::Array;
      for (long long i = 0; i < count; ++i) r.elements.push_back(Read());
      return r;
    }
    default:
      // After an unknown type byte the start of the next reply cannot be found, so the connection
      // is given up.
      close(m_Fd);
      m_Fd = -1;
      throw std::runtime_error("redis: unreadable reply");
  }
}

RedisReply RedisClient::Call(const std::vector<std::string>& parts) {
  Send(Encode(parts));
  return Read();
}

// If this throws, the replies are lost, but some of the commands may already have run.
std::vector<RedisReply> RedisClient::Pipeline(const std::vector<std::vector<std::string>>& commands) {
  std::string bytes;
  for (const auto& c : commands) bytes += Encode(c);
  Send(bytes);
  std::vector<RedisReply> replies;
  for (size_t i = 0; i < commands.size(); ++i) replies.push_back(Read());
  return replies;
}

}  // namespace vorrel::server
