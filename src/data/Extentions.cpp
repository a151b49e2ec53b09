/*
 * Parses integers, with 0 for bad text, and numbers days by local midnight. GetCurrentDay without
 * an argument picks the live scene's clock, or a new one, and passes it to the other overload.
 */
#include "data/Extentions.h"

#include <cctype>
#include <limits>

#include "platform/Clock.h"
#include "platform/Scene.h"

namespace {
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  // Plain division gives -1 / 86400 = 0; this gives -1, so a time before the epoch falls in the
  // day before.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int Extentions::TryParseInt(const std::string& s) {
  size_t i = 0, end = s.size();
  while (i < end && IsSpace(s[i])) ++i;
  while (end > i && IsSpace(s[end - 1])) --end;
  bool negative = false;
  if (i < end && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  if (i == end) return 0;
  int64_t value = 0;
  for (; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    value = value * 10 + (s[i] - '0');
    // One above the maximum passes, since 2147483648 is valid after a minus sign. Stopping here
    // also keeps a long run of digits from overflowing the 64-bit value.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int>(value);
}

int Extentions::TryParseInt(const char* s) { return s ? TryParseInt(std::string(s)) : 0; }

int Extentions::GetCurrentDay(const engine::Clock& clock) {
  constexpr int64_t kDay = 86400;
  const int64_t offset = clock.UtcOffsetSeconds();
  // Today's local midnight, as wall-clock seconds since 1970-01-01 00:00.
  const int64_t todayMidnight = FloorDiv(clock.UtcNow() + offset, kDay) * kDay;
  // The epoch shown on the local wall clock is 1970-01-01 00:00 plus the offset.
  return static_cast<int>((todayMidnight - offset) / kDay);  // C++ division rounds toward zero
}

int Extentions::GetCurrentDay() {
  if (auto* scene = engine::Scene::LiveOrNone("Extentions")) return GetCurrentDay(scene->clock());
  const engine::Clock system;
  return GetCurrentDay(system);
}
