#pragma once
// A Redis connection (hiredis): commands sent one at a time or pipelined, every reply kind
// read back (nested arrays included). Not thread-safe; RedisBoards keeps a pool of them.
#include <cstdint>
#include <string>
#include <vector>

struct redisContext;

namespace vorrel::server {

struct RedisReply {
  enum class Type { Status, Error, Integer, Bulk, Nil, Array } type = Type::Nil;
  std::string text;  // status, error or bulk string
  int64_t integer = 0;
  std::vector<RedisReply> elements;
};

struct RedisAddress {
  std::string host = "127.0.0.1";
  int port = 6379;
  std::string keyPrefix = "vorrel:";  // every key this service uses starts with it
};

// Parses redis://HOST[:PORT][/NAMESPACE]; false when it is not such a URL.
bool ParseRedisUrl(const std::string& url, RedisAddress* out);

class RedisClient {
 public:
  // Connects (2 s timeouts on every read and write). Throws std::runtime_error when it cannot.
  explicit RedisClient(const RedisAddress& address);
  ~RedisClient();
  RedisClient(const RedisClient&) = delete;
  RedisClient& operator=(const RedisClient&) = delete;

  // One command; an error reply comes back as a reply of type Error. Throws on a broken connection.
  RedisReply Call(const std::vector<std::string>& parts);
  std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);
  bool Broken() const { return m_Context == nullptr; }

 private:
  void Append(const std::vector<std::string>& parts);
  RedisReply Next();
  [[noreturn]] void Fail(const std::string& message);
  redisContext* m_Context = nullptr;
};

}  // namespace vorrel::server
