/*
 * Reads the stored day and count, and starts both afresh when today's number is higher.
 */
#include "data/DailyCount.h"

#include "platform/Clock.h"
#include "platform/store/PreferenceStore.h"

int DailyCount::Today(const engine::Clock& clock) {
  constexpr int64_t kDay = 86400;
  // 86399 s gives day 0, 86400 s gives day 1.
  return static_cast<int>(clock.LocalNow() / kDay);  // C++ division rounds toward zero
}

DailyCount DailyCount::Refresh(engine::PreferenceStore& prefs, const engine::Clock& clock) {
  const int today = Today(clock);
  DailyCount result;
  result.day = prefs.GetInt(PPKEY_DAY, 0);
  // With nothing stored the day reads as 0, so a first run also takes this branch.
  if (result.day < today) {
    result.count = 0;
    result.day = today;
    prefs.SetInt(PPKEY_DAY, today);
    prefs.SetInt(PPKEY_DAILYCOUNT, 0);
  } else {
    result.count = prefs.GetInt(PPKEY_DAILYCOUNT, 0);
  }
  return result;
}
