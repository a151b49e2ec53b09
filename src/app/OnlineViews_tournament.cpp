// The tournament's side of the backend's views: the lobby's rows, coins and level icon, and the
// ended tournament's reward screen (the rank, round bests and outcome follow the session).
#include "app/OnlineViews.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "platform/Scene.h"
#include "screens/UIManager.h"

namespace app {

void OnlineViews::TmLeaderboardRows(const std::vector<TmRow>& shown) {
  for (size_t i = 0; i < shown.size(); ++i)
    Links().lobby.RankNodeSet(shown[i].avatar, shown[i].trophy, shown[i].name, shown[i].value, static_cast<int>(i));
}

void OnlineViews::TmCoinChanged() { Links().lobby.CoinUpdate(); }

void OnlineViews::TmLevelChanged() {
  Links().lobby.LevelUpdate();
  Links().reward.LevelUpdate();
}

void OnlineViews::TmRewardShow() {
  UIManager& ui = Links().ui;
  if (ui.Open(ScreenId::TournamentReward)) ui.InitOpened(ScreenId::TournamentReward);
}

void OnlineViews::TmRewardTop3(int index, const std::string& name, int avatar) {
  Links().reward.SetTop3(index, name, avatar);
}

void OnlineViews::TmRewardMyRank(int rank, const std::string& rankText, int value) {
  Links().reward.SetMyRank(rank, rankText, value);
}

void OnlineViews::TmRewardMyCoin(int coin) { Links().reward.SetMyCoin(coin); }

void OnlineViews::TmRewardMyTrophy(int trophy) { Links().reward.SetMyTrophy(trophy); }

}  // namespace app
