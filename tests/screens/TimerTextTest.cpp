// The round clock's three labels.
#include <gtest/gtest.h>

#include "screens/TimerText.h"

TEST(TimerText, MinutesSecondsHundredths) {
  const struct {
    float t;
    const char *minute, *second, *millisecond;
  } cases[] = {
      {125.5f, "02", "05", "50"},
      {180.0f, "03", "00", "00"},
      {0.0f, "00", "00", "00"},
      {59.99f, "00", "59", "99"},
      {61.25f, "01", "01", "25"},
      // Hundredths are rounded, not floored: 0.125 s shows 13 (half away from zero) ...
      {0.125f, "00", "00", "13"},
      // ... and just below a whole second the hundredths read 100.
      {1.9999f, "00", "01", "100"},
      {600.0f, "10", "00", "00"},
  };
  for (const auto& c : cases) {
    const TimerTexts texts = TimerTextsFor(c.t);
    EXPECT_EQ(texts.minute, c.minute) << c.t;
    EXPECT_EQ(texts.second, c.second) << c.t;
    EXPECT_EQ(texts.millisecond, c.millisecond) << c.t;
  }
}

TEST(TimerText, TwoDigitRounding) {
  EXPECT_EQ(TwoDigitText(2.5f), "03");
  EXPECT_EQ(TwoDigitText(2.49f), "02");
  EXPECT_EQ(TwoDigitText(-2.5f), "-03");
  EXPECT_EQ(TwoDigitText(-0.4f), "00");
  EXPECT_EQ(TwoDigitText(123.0f), "123");
}
