#pragma once
// Just enough of the Redis protocol (RESP) for the yardstick: one loopback connection, commands
// sent one at a time or pipelined, integer and status replies read back.
#include <string>
#include <vector>

class RespClient {
 public:
  explicit RespClient(int port);
  ~RespClient();
  bool Connected() const { return m_Fd >= 0; }
  static std::string Command(const std::vector<std::string>& parts);
  // Sends `commands` (already encoded) and reads one reply line per command.
  void Pipeline(const std::string& commands, size_t count);
  // Sends one command and returns its reply line (":12", "+OK", "$-1" ...).
  std::string Call(const std::vector<std::string>& parts);

 private:
  std::string ReadLine();
  int m_Fd = -1;
  std::string m_Buffer;
};
