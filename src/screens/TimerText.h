#pragma once
// The three labels of the round clock for `t` seconds left: minutes, whole seconds and
// hundredths. Each value is rounded half away from zero and shown with at least two digits; the
// hundredths are not floored first, so just below a whole second they show "100".
#include <string>

struct TimerTexts {
  std::string minute;
  std::string second;
  std::string millisecond;
};

TimerTexts TimerTextsFor(float t);

// `value` rounded half away from zero, at least two digits, "-" before negative values.
std::string TwoDigitText(float value);
