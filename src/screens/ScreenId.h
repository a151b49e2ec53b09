#pragma once
// The screens of a game by id. A screen's name is the name of its scene object and the name the
// screen stack lists; the id is how code opens, closes and looks one up.
#include <optional>
#include <string>

enum class ScreenId {
  Title,
  Intro,
  Setting,
  Login,
  ItemInfo,
  NumberSelect,
  ItemShop,
  Game,
  Boost,
  Continue,
  Pause,
  Revive,
  Result,
  Reward,
  Record,
  CoinShop,
  Rate,
  Exit,
  Rank,
  Avatar,
  Tournament,
  Help,
  TournamentResult,
  TournamentReward,
  Daily,
  DailyGet,
  OneMore,
  Weekly,
  Notice,
};

inline constexpr int kScreenIdCount = static_cast<int>(ScreenId::Notice) + 1;

// "TitleUI", "GameUI", ...
const char* ScreenName(ScreenId id);
// The id of a screen named exactly `name`; none for any other name.
std::optional<ScreenId> ScreenIdOf(const std::string& name);
