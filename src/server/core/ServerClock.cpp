/*
 * Reads the system clock in whole seconds and adds the atomically held offset on each call.
 */
#include "server/core/ServerClock.h"

#include <chrono>

namespace vorrel::server {

int64_t ServerClock::Now() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count() + m_Offset.load();
}

}  // namespace vorrel::server
