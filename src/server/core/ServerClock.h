#pragma once
// The service's wall clock in Unix seconds: the system clock plus an offset that only a test
// server changes (to cross 00:00 UTC without waiting).
#include <atomic>
#include <cstdint>

namespace vorrel::server {

class ServerClock {
 public:
  int64_t Now() const;
  void SetOffset(int64_t seconds) { m_Offset = seconds; }
  int64_t Offset() const { return m_Offset; }

 private:
  std::atomic<int64_t> m_Offset{0};
};

constexpr int64_t kSecondsPerDay = 86400;
inline int64_t UtcDay(int64_t unixSeconds) {
  return unixSeconds >= 0 ? unixSeconds / kSecondsPerDay : (unixSeconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

}  // namespace vorrel::server
