#pragma once
// The player's persistent records, loaded from the preference store when the scene's components
// are awoken (before any Start), and saved only when a caller asks for it.
//
// Keys: "data" GameData, "record" RecordData, "pfdata" PfData, "weekly" WeeklyData (each the
// EncDec cipher text of the record's JSON); "rate" and "tutorial" ("True"/"False" in clear);
// "ratecount" (integer preference).
//
// A stored record that does not decrypt or parse is left at its defaults with one log line; the
// other records still load, and the stored text stays as it was until that record is saved.
#include <string>

#include "data/GameData.h"
#include "data/PfData.h"
#include "data/RecordData.h"
#include "data/Score.h"
#include "data/Wallet.h"
#include "data/WeeklyData.h"
#include "platform/SingleInstance.h"

namespace engine {
class PreferenceStore;
}

class GameDataManager : public engine::SingleInstance<GameDataManager> {
 public:
  static constexpr const char* kDataKey = "data";
  static constexpr const char* kRecordKey = "record";
  static constexpr const char* kPfDataKey = "pfdata";
  static constexpr const char* kWeeklyKey = "weekly";
  static constexpr const char* kRateKey = "rate";
  static constexpr const char* kRateCountKey = "ratecount";
  static constexpr const char* kTutorialKey = "tutorial";
  // The rate prompt is over for good once the counter reaches this.
  static constexpr int kRateCountLimit = 13;
  // Days of a weekly attendance streak, one reward each.
  static constexpr int kWeeklyDays = 7;

  GameData gameData;
  // gameData's coins, hammers and changers, changed and announced (read them from the record).
  Wallet wallet{gameData};
  // The game's score and gameData's best, announced to the HUD; written by the game controller.
  Score score{gameData};
  PfData pfData;
  RecordData recordData;
  WeeklyData weeklyData;
  bool rate = false;
  int rateCount = 0;
  bool tutorial = false;
  // Not stored: set by the weekly attendance check. `resultDay` is today's position in the
  // streak (0 to 6 while a reward is due); `weeklyOpened` tells whether the last check found
  // today's reward due.
  int resultDay = 0;
  int nowDay = 0;
  bool weeklyOpened = false;

  ~GameDataManager() override;
  void Awake() override;

  void LoadGameData();
  void LoadRecordData();
  void LoadPfData();
  void LoadWeeklyData();
  void LoadRate();
  void LoadRateCount();
  void LoadTutorial();

  void SaveGameData();
  void SaveRecordData();
  void SavePfData();
  void SaveWeeklyData();
  void SaveRate();
  void SaveRateCount();
  void SaveTutorial();

  // The weekly attendance check of every title initialisation. A streak that is broken (a day
  // missed, or the clock before its first day with nothing collected) or complete (seven
  // collected, a new day) restarts today; while the clock is before the day of the streak's last
  // collection nothing is due and the streak stays as it is. True
  // when today's reward is due: the caller opens the weekly screen. Nothing is stored here; the
  // record is saved when the reward is collected.
  bool CheckWeekendReward();
  // A new streak starting today (in memory only).
  void ResetWeeklyData();

  // "True"/"False" in any letter case, white space around ignored; anything else is false.
  static bool ParseFlag(const std::string& text);

 private:
  engine::PreferenceStore& Prefs();
};
