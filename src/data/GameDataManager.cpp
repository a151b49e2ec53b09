#include "data/GameDataManager.h"

#include <cctype>
#include <exception>

#include "data/EncDec.h"
#include "data/Extentions.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/PreferenceStore.h"

namespace {

// The next save of an unreadable record replaces its stored text; a copy under "KEY.unreadable"
// keeps what the player had (a record from a build with another key can still be recovered). An
// older copy is never replaced.
void KeepUnreadable(engine::PreferenceStore& prefs, const char* key, const std::string& stored) {
  const std::string backup = std::string(key) + ".unreadable";
  if (!prefs.HasKey(backup)) prefs.SetString(backup, stored);
}

// Replaces `record` with the stored one, or with a fresh record when the key is empty. A record
// that cannot be read stays as a fresh record, the stored text is left alone and a copy is kept.
template <class Record>
void LoadRecord(engine::PreferenceStore& prefs, const char* key, Record& record) {
  const std::string stored = prefs.GetString(key, "");
  if (stored.empty()) {
    record = Record();
    return;
  }
  const auto plain = EncDec::TryDecrypt(stored);
  if (!plain) {
    record = Record();
    KeepUnreadable(prefs, key, stored);
    engine::Log::Write(std::string("GameDataManager: stored \"") + key +
                       "\" is not valid cipher text; using defaults, a copy is kept as \"" + key + ".unreadable\"");
    return;
  }
  try {
    record = Record::FromJson(*plain);
  } catch (const std::exception& e) {
    record = Record();
    KeepUnreadable(prefs, key, stored);
    engine::Log::Write(std::string("GameDataManager: stored \"") + key + "\" is not a valid record (" +
                       e.what() + "); using defaults, a copy is kept as \"" + key + ".unreadable\"");
  }
}

template <class Record>
void SaveRecord(engine::PreferenceStore& prefs, const char* key, const Record& record) {
  prefs.SetString(key, EncDec::Encrypt(record.ToJson()));
}

bool LoadFlag(const engine::PreferenceStore& prefs, const char* key) {
  const std::string stored = prefs.GetString(key, "");
  return !stored.empty() && GameDataManager::ParseFlag(stored);
}

}  // namespace

engine::PreferenceStore& GameDataManager::Prefs() { return scene().prefs(); }

GameDataManager::~GameDataManager() = default;

void GameDataManager::Awake() {
  LoadGameData();
  LoadPfData();
  LoadRecordData();
  LoadRate();
  LoadRateCount();
  LoadTutorial();
  LoadWeeklyData();
}

void GameDataManager::LoadGameData() {
  LoadRecord(Prefs(), kDataKey, gameData);
  wallet.Announce();
}
void GameDataManager::LoadRecordData() { LoadRecord(Prefs(), kRecordKey, recordData); }
void GameDataManager::LoadPfData() { LoadRecord(Prefs(), kPfDataKey, pfData); }
void GameDataManager::LoadWeeklyData() { LoadRecord(Prefs(), kWeeklyKey, weeklyData); }
void GameDataManager::LoadRate() { rate = LoadFlag(Prefs(), kRateKey); }
void GameDataManager::LoadRateCount() { rateCount = Prefs().GetInt(kRateCountKey, 0); }
void GameDataManager::LoadTutorial() { tutorial = LoadFlag(Prefs(), kTutorialKey); }

void GameDataManager::SaveGameData() { SaveRecord(Prefs(), kDataKey, gameData); }
void GameDataManager::SaveRecordData() { SaveRecord(Prefs(), kRecordKey, recordData); }
void GameDataManager::SavePfData() { SaveRecord(Prefs(), kPfDataKey, pfData); }
void GameDataManager::SaveWeeklyData() { SaveRecord(Prefs(), kWeeklyKey, weeklyData); }

void GameDataManager::SaveRate() {
  rate = true;
  Prefs().SetString(kRateKey, "True");
}

void GameDataManager::SaveRateCount() {
  ++rateCount;
  Prefs().SetInt(kRateCountKey, rateCount);
  if (rateCount == kRateCountLimit) SaveRate();
}

void GameDataManager::SaveTutorial() {
  tutorial = true;
  Prefs().SetString(kTutorialKey, "True");
}

bool GameDataManager::CheckWeekendReward() {
  nowDay = Extentions::GetCurrentDay(scene().clock());
  resultDay = nowDay - weeklyData.weekendStartDay;
  const int got = weeklyData.weekendGet;
  bool due = true;
  if (resultDay < 0 || got < resultDay || resultDay < got - 1) {
    // Before the streak's first day or its last collection (the clock was set back), or a day
    // was missed: the streak restarts today, with today's reward due.
    ResetWeeklyData();
  } else if (resultDay != got) {
    due = false;  // today's reward is already collected
  } else if (resultDay == kWeeklyDays) {
    ResetWeeklyData();
  }
  weeklyOpened = due;
  return due;
}

void GameDataManager::ResetWeeklyData() {
  resultDay = 0;
  weeklyData.weekendStartDay = nowDay;
  weeklyData.weekendGet = 0;
}

bool GameDataManager::ParseFlag(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string word = text.substr(b, e - b);
  for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "true";
}
