#pragma once
// A token bucket per key (an account, a client address): `perSecond` requests on average, up to
// `burst` at once.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <iterator>
#include <string>
#include <unordered_map>

namespace vorrel::server {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : m_PerSecond(perSecond), m_Burst(burst) {}
  // False when the key has used up its bucket (always true with the limit off).
  bool Allow(const std::string& key);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point last;
  };
  void Prune(std::chrono::steady_clock::time_point now);
  double m_PerSecond, m_Burst;
  std::mutex m_Mutex;
  std::unordered_map<std::string, Bucket> m_Buckets;
};

}  // namespace vorrel::server
