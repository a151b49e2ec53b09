#pragma once
// Parsing and calendar helpers.
#include <cstdint>
#include <string>

namespace engine {
class Clock;
}

class Extentions {
 public:
  // `s` as a decimal 32-bit signed integer (an optional sign, surrounding white space allowed),
  // or 0 when it is absent (nullptr), empty, not a whole number or out of range.
  static int TryParseInt(const std::string& s);
  static int TryParseInt(const char* s);

  // The day number of the weekly attendance: whole days from the epoch converted to local
  // wall-clock time up to today's local midnight, rounded toward zero. It goes up by one at each
  // local midnight. East of UTC it is one less than the count of local dates since 1970-01-01;
  // at UTC and west of it the two are equal. Only differences of day numbers are meaningful.
  // Reads the live scene's clock (the system clock when there is no scene).
  static int GetCurrentDay();
  static int GetCurrentDay(const engine::Clock& clock);
};
