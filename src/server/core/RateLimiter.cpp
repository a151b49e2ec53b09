/*
 * Decides per key whether a request may pass; a bucket is refilled only when it is looked at, from
 * the time since its last use.
 */
#include "server/core/RateLimiter.h"

#include <algorithm>

namespace vorrel::server {

bool RateLimiter::Allow(const std::string& key) {
  if (m_PerSecond <= 0) return true;
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(m_Mutex);
  if (m_Buckets.size() > 100000) Prune(now);
  auto [it, fresh] = m_Buckets.try_emplace(key, Bucket{m_Burst, now});
  Bucket& b = it->second;
  if (!fresh) {
    double elapsed = std::chrono::duration<double>(now - b.last).count();
    // With 2 tokens a second and a burst of 5, a bucket at 0.5 holds 2.5 after one second and
    // stops at 5 however long it rests.
    b.tokens = std::min(m_Burst, b.tokens + elapsed * m_PerSecond);
    b.last = now;
  }
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

void RateLimiter::Prune(std::chrono::steady_clock::time_point now) {
  // A bucket that has refilled completely is the same as a fresh one.
  for (auto it = m_Buckets.begin(); it != m_Buckets.end();) {
    double elapsed = std::chrono::duration<double>(now - it->second.last).count();
    it = it->second.tokens + elapsed * m_PerSecond >= m_Burst ? m_Buckets.erase(it) : std::next(it);
  }
}

}  // namespace vorrel::server
