/*
 * Turns each vibration call into a log line, leaving real hardware alone.
 */
#include "platform/Vibration.h"

#include "platform/Log.h"

namespace engine {

void LogVibration::Init() { Log::Write("Vibration: ready"); }

void LogVibration::Vibrate(int milliseconds) {
  Log::Write("Vibration: " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
