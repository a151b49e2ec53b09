/*
 * Wraps one hiredis connection and turns its replies into RedisReply values that own their data.
 * Call and Pipeline append commands first and then read one reply for each. A failed send or read
 * ends in Fail, which frees the context and throws, while an error reply from Redis is returned as
 * a value of type Error for the caller to check.
 */
#include "server/core/RedisClient.h"

#include <fcntl.h>
#include <hiredis/hiredis.h>

#include <cstdlib>
#include <stdexcept>

namespace vorrel::server {

namespace {

// Nested arrays are copied by recursion. A nil element still takes its place in the array, so
// callers can match replies to requests by index.
RedisReply Convert(const redisReply* r) {
  RedisReply out;
  switch (r->type) {
    case REDIS_REPLY_STATUS: out.type = RedisReply::Type::Status; out.text.assign(r->str, r->len); break;
    case REDIS_REPLY_ERROR: out.type = RedisReply::Type::Error; out.text.assign(r->str, r->len); break;
    case REDIS_REPLY_INTEGER: out.type = RedisReply::Type::Integer; out.integer = r->integer; break;
    case REDIS_REPLY_STRING: out.type = RedisReply::Type::Bulk; out.text.assign(r->str, r->len); break;
    case REDIS_REPLY_ARRAY:
      out.type = RedisReply::Type::Array;
      out.elements.reserve(r->elements);
      for (size_t i = 0; i < r->elements; ++i) out.elements.push_back(Convert(r->element[i]));
      break;
    default: break;  // nil
  }
  return out;
}

}  // namespace

// Host cache, port 6380 and path eu give the key prefix "eu:". Without a port or path the defaults
// of RedisAddress stay, and `out` is written only once everything has parsed.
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
  if (rest.empty() || rest.find('@') != std::string::npos) return false;
  a.host = rest;
  *out = a;
  return true;
}

RedisClient::RedisClient(const RedisAddress& address) {
  timeval timeout{2, 0};
  m_Context = redisConnectWithTimeout(address.host.c_str(), address.port, timeout);
  if (!m_Context || m_Context->err) {
    // The text is copied before redisFree because it lies inside the context. The context is freed
    // here, since the destructor does not run when the constructor throws.
    std::string why = m_Context ? m_Context->errstr : "out of memory";
    if (m_Context) redisFree(m_Context);
    m_Context = nullptr;
    throw std::runtime_error("redis: cannot connect to " + address.host + ":" + std::to_string(address.port) + ": " + why);
  }
  redisSetTimeout(m_Context, timeout);  // every read and write
  fcntl(m_Context->fd, F_SETFD, FD_CLOEXEC);  // not inherited by the replay workers
}

RedisClient::~RedisClient() {
  if (m_Context) redisFree(m_Context);
}

void RedisClient::Append(const std::vector<std::string>& parts) {
  // The explicit lengths let a part contain spaces or zero bytes. The pointers refer to `parts`
  // and are needed only until hiredis has formatted the command into its output buffer.
  std::vector<const char*> argv;
  std::vector<size_t> lengths;
  argv.reserve(parts.size());
  lengths.reserve(parts.size());
  for (const auto& p : parts) {
    argv.push_back(p.data());
    lengths.push_back(p.size());
  }
  if (!m_Context || redisAppendCommandArgv(m_Context, static_cast<int>(parts.size()), argv.data(), lengths.data()) != REDIS_OK)
    Fail("redis: cannot send");
}

RedisReply RedisClient::Next() {
  void* raw = nullptr;
  if (!m_Context || redisGetReply(m_Context, &raw) != REDIS_OK || !raw) Fail("redis: connection closed or timed out");
  auto* reply = static_cast<redisReply*>(raw);
  RedisReply out = Convert(reply);
  freeReplyObject(reply);
  return out;
}

// A broken connection is never used again: the caller's pool makes a new one.
void RedisClient::Fail(const std::string& message) {
  std::string why = m_Context && m_Context->err ? std::string(": ") + m_Context->errstr : "";
  if (m_Context) redisFree(m_Context);
  m_Context = nullptr;
  throw std::runtime_error(message + why);
}

RedisReply RedisClient::Call(const std::vector<std::string>& parts) {
  Append(parts);
  return Next();
}

std::vector<RedisReply> RedisClient::Pipeline(const std::vector<std::vector<std::string>>& commands) {
  // Commands gather in the output buffer and go out when the first reply is waited for. Each reply
  // has to be read, since one left over would be taken for the answer to a later command.
  for (const auto& c : commands) Append(c);
  std::vector<RedisReply> replies;
  replies.reserve(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) replies.push_back(Next());
  return replies;
}

}  // namespace vorrel::server
