/*
 * Reads the wall clock and the zone offset afresh from the system on each call, so daylight-saving
 * changes show up at once.
 */
#include "platform/Clock.h"

#include <chrono>

namespace engine {

int64_t Clock::UtcNow() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() const {
  const std::time_t now = static_cast<std::time_t>(UtcNow());
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
