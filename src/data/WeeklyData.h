#pragma once
// The weekly attendance streak, stored as "weekly".
#include <string>

struct WeeklyData {
  // A new record's streak starts on the day it is created.
  WeeklyData();
  int weekendStartDay;
  // Weekly rewards collected in this streak (0 to 7).
  int weekendGet = 0;

  // {"weekendStartDay":N,"weekendGet":N}
  std::string ToJson() const;
  // Throws std::exception when the text is not a JSON object of this record.
  static WeeklyData FromJson(const std::string& text);
};
