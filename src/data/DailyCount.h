#pragma once
// The day and count of the daily bonus, shared by the daily screen and the title screen's
// marker. "dailycount" is the number of daily rewards taken on the day stored under "day".
#include <cstdint>

namespace engine {
class Clock;
class PreferenceStore;
}  // namespace engine

struct DailyCount {
  static constexpr const char* PPKEY_DAILYCOUNT = "dailycount";
  static constexpr const char* PPKEY_DAY = "day";
  // Rewards a day.
  static constexpr int kRewardsPerDay = 3;

  int day = 0;
  int count = 0;

  // Whole days from 1970-01-01 00:00 to now, both read on the local wall clock, rounded toward
  // zero: it moves on at local midnight.
  static int Today(const engine::Clock& clock);
  // The stored day, and the stored count for it. A stored day before today starts a new day:
  // count 0, and "day" = today, "dailycount" = 0 are stored. A stored day after today (the clock
  // was set back) keeps its count.
  static DailyCount Refresh(engine::PreferenceStore& prefs, const engine::Clock& clock);
};
