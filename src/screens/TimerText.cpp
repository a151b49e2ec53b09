#include "screens/TimerText.h"

#include <cmath>

std::string TwoDigitText(float value) {
  const long long whole = std::llround(value);
  if (whole == 0) return "00";
  const long long magnitude = whole < 0 ? -whole : whole;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  return whole < 0 ? "-" + digits : digits;
}

TimerTexts TimerTextsFor(float t) {
  // Single precision throughout: the clock is a 32-bit float and its hundredths are computed in
  // that precision, which is what decides the rare "100".
  const float minutes = std::floor(t / 60.0f);
  const float seconds = std::floor(std::fmod(t, 60.0f));
  const float hundredths = std::fmod(t * 100.0f, 100.0f);
  return {TwoDigitText(minutes), TwoDigitText(seconds), TwoDigitText(hundredths)};
}
