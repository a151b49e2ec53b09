// The tournament's side of the backend's views: the lobby's rows, coins and level icon, and the
// ended tournament's reward screen (the rank, round bests and outcome follow the session).
#include "app/OnlineViews.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "platform/Scene.h"
#include "screens/UIManager.h"

namespace app {

void OnlineViews::TmLeaderboardRows(const std::vector<TmRow>& shown) {
  TournamentUI* lobby = scene().Find<TournamentUI>();
  if (!lobby) return;
  for (size_t i = 0; i < shown.size(); ++i)
    lobby->RankNodeSet(shown[i].avatar, shown[i].trophy, shown[i].name, shown[i].value, static_cast<int>(i));
}

void OnlineViews::TmCoinChanged() {
  if (TournamentUI* lobby = scene().Find<TournamentUI>()) lobby->CoinUpdate();
}

void OnlineViews::TmLevelChanged() {
  if (TournamentUI* lobby = scene().Find<TournamentUI>()) lobby->LevelUpdate();
  if (TournamentRewardUI* reward = scene().Find<TournamentRewardUI>()) reward->LevelUpdate();
}

void OnlineViews::TmRewardShow() {
  UIManager* ui = scene().Find<UIManager>();
  if (!ui || !ui->Open(ScreenId::TournamentReward)) return;
  ui->InitOpened(ScreenId::TournamentReward);
}

void OnlineViews::TmRewardTop3(int index, const std::string& name, int avatar) {
  if (TournamentRewardUI* reward = scene().Find<TournamentRewardUI>()) reward->SetTop3(index, name, avatar);
}

void OnlineViews::TmRewardMyRank(int rank, const std::string& rankText, int value) {
  if (TournamentRewardUI* reward = scene().Find<TournamentRewardUI>()) reward->SetMyRank(rank, rankText, value);
}

void OnlineViews::TmRewardMyCoin(int coin) {
  if (TournamentRewardUI* reward = scene().Find<TournamentRewardUI>()) reward->SetMyCoin(coin);
}

void OnlineViews::TmRewardMyTrophy(int trophy) {
  if (TournamentRewardUI* reward = scene().Find<TournamentRewardUI>()) reward->SetMyTrophy(trophy);
}

}  // namespace app
