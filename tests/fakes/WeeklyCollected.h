#pragma once
// A weekly attendance record whose streak began today with today's reward taken, stored before
// the scene boots: the title's check then opens no weekly screen over what a test looks at.
#include "data/EncDec.h"
#include "data/Extentions.h"
#include "data/GameDataManager.h"
#include "data/WeeklyData.h"
#include "platform/Clock.h"
#include "platform/store/PreferenceStore.h"

inline void StoreWeeklyCollected(engine::PreferenceStore& prefs, const engine::Clock& clock) {
  WeeklyData weekly;
  weekly.weekendStartDay = Extentions::GetCurrentDay(clock);
  weekly.weekendGet = 1;
  prefs.SetString(GameDataManager::kWeeklyKey, EncDec::Encrypt(weekly.ToJson()));
}
