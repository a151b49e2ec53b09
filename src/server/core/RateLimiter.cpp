#include "server/core/RateLimiter.h"

#include <algorithm>

namespace vorrel::server {

bool RateLimiter::Allow(int64_t account) {
  if (m_PerSecond <= 0) return true;
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(m_Mutex);
  auto [it, fresh] = m_Buckets.try_emplace(account, Bucket{m_Burst, now});
  Bucket& b = it->second;
  if (!fresh) {
    double elapsed = std::chrono::duration<double>(now - b.last).count();
    b.tokens = std::min(m_Burst, b.tokens + elapsed * m_PerSecond);
    b.last = now;
  }
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

}  // namespace vorrel::server
