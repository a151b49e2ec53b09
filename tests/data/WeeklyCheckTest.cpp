// The weekly attendance check of each title initialisation: which streaks go on, which restart
// today, and when today's reward is due.
#include <gtest/gtest.h>

#include "data/Extentions.h"
#include "data/GameDataManager.h"
#include "platform/HeadlessRunner.h"

using namespace engine;

namespace {

struct WeeklyCase {
  const char* what;
  int startOffset;  // the streak's first day, relative to today
  int got;          // rewards collected in it
  bool due;
  int resultDay;
  bool restarts;
};

class WeeklyCheck : public ::testing::TestWithParam<WeeklyCase> {};

TEST_P(WeeklyCheck, DecidesTheStreakAndWhetherTodaysRewardIsDue) {
  const WeeklyCase& c = GetParam();
  MemoryPreferenceStore prefs;
  HeadlessRunner runner(&prefs);
  // 23:30 local, nine hours east of UTC: the local date is not the UTC date.
  runner.clock().SetUtc(1798761600 + 5 * 86400 + 14 * 3600 + 1800);
  runner.clock().SetOffset(9 * 3600);
  auto* data = runner.scene().CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  runner.Boot();
  const int today = Extentions::GetCurrentDay(runner.clock());
  data->weeklyData.weekendStartDay = today + c.startOffset;
  data->weeklyData.weekendGet = c.got;

  EXPECT_EQ(data->CheckWeekendReward(), c.due);
  EXPECT_EQ(data->weeklyOpened, c.due);
  EXPECT_EQ(data->nowDay, today);
  EXPECT_EQ(data->resultDay, c.resultDay);
  EXPECT_EQ(data->weeklyData.weekendStartDay, c.restarts ? today : today + c.startOffset);
  EXPECT_EQ(data->weeklyData.weekendGet, c.restarts ? 0 : c.got);
  EXPECT_FALSE(prefs.HasKey(GameDataManager::kWeeklyKey)) << "the check stores nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Streaks, WeeklyCheck,
    ::testing::Values(WeeklyCase{"FirstLaunch", 0, 0, true, 0, false},
                      WeeklyCase{"CollectedToday", 0, 1, false, 0, false},
                      WeeklyCase{"NextDay", -1, 1, true, 1, false},
                      WeeklyCase{"SeventhDue", -6, 6, true, 6, false},
                      WeeklyCase{"SeventhCollected", -6, 7, false, 6, false},
                      WeeklyCase{"DayAfterTheSeventh", -7, 7, true, 0, true},
                      WeeklyCase{"MissedADay", -2, 1, true, 0, true},
                      WeeklyCase{"MissedSeveralDays", -30, 4, true, 0, true},
                      WeeklyCase{"ClockBeforeTheStreak", 1, 0, true, 0, true},
                      // The clock set back before the last collection: the streak restarts
                      // today and today's reward is due, as after a missed day.
                      WeeklyCase{"ClockBeforeTheLastCollection", -1, 3, true, 0, true},
                      WeeklyCase{"ClockBeforeTheStreakAfterCollecting", 2, 2, true, 0, true},
                      // A streak begun while the clock was a month ahead, the clock then put right.
                      WeeklyCase{"ClockPutRightAfterAStreakBegunAhead", 30, 1, true, 0, true},
                      // Back to the day of the last collection: that day's reward is taken.
                      WeeklyCase{"ClockBackOnTheLastCollectionsDay", -2, 3, false, 2, false}),
    [](const ::testing::TestParamInfo<WeeklyCase>& param) { return std::string(param.param.what); });

}  // namespace
