/*
 * Translates between a ScreenId and the name of its scene object through one table indexed by the
 * enum value. A screen added to ScreenId needs its name at the same position here.
 */
#include "screens/ScreenId.h"

namespace {

// In the order of ScreenId.
constexpr const char* kNames[kScreenIdCount] = {
    "TitleUI",  "IntroUI",    "SettingUI", "LoginUI",      "ItemInfoUI", "NumberSelectUI",   "ItemShopUI",
    "GameUI",   "BoostUI",    "ContinueUI", "PauseUI",     "ReviveUI",   "ResultUI",         "RewardUI",
    "RecordUI", "CoinShopUI", "RateUI",    "ExitUI",       "RankUI",     "AvatarUI",         "TournamentUI",
    "HelpUI",   "TournamentResult", "TournamentRewardUI", "DailyUI", "DailyGetUI", "OneMoreUI", "WeeklyUI",
    "NoticeUI",
};

}  // namespace

const char* ScreenName(ScreenId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kScreenIdCount ? kNames[i] : "";
}

// Compares whole names, case included: "GameUI" matches entry 7 and gives ScreenId::Game.
std::optional<ScreenId> ScreenIdOf(const std::string& name) {
  for (int i = 0; i < kScreenIdCount; ++i)
    if (name == kNames[i]) return static_cast<ScreenId>(i);
  return std::nullopt;
}
