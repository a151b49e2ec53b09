#pragma once
// A minimal HTTP/1.1 keep-alive client for the yardstick comparison: the same kind of thin client
// as the Redis one, so both sides are measured with equal client costs. POST with a JSON body,
// replies read by their Content-Length.
#include <string>

class RawHttpClient {
 public:
  explicit RawHttpClient(int port);
  ~RawHttpClient();
  bool Connected() const { return m_Fd >= 0; }
  // The reply's status (0 on a broken connection); its body in `body` when given.
  int Post(const std::string& path, const std::string& ticket, const std::string& json, std::string* body = nullptr);

 private:
  int m_Fd = -1;
  std::string m_Buffer;
};
