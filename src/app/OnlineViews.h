#pragma once
// The screens' side of what the backend manager tells them (BackendViews), over the screens the
// app built: the rank labels of the title, the result screen, the leaderboard and the HUD; the
// leaderboard's rows; the login screen and its loading panel; the title's link button and
// loading cover; the intro cover and the start-up's end. The leaderboard rows of the last reply
// are kept (`rows`); what the list shows now is RankUI::ShownRows.
#include <optional>
#include <string>
#include <vector>

#include "online/BackendViews.h"
#include "platform/Component.h"

class GameUI;
class LoginUI;
class NoticeUI;
class RankUI;
class ResultUI;
class TitleUI;
class TournamentRewardUI;
class TournamentUI;
class UIManager;

namespace app {

class StartUp;

// The screens the views show on and the start-up they end, handed by the scene builder.
struct OnlineViewsLinks {
  UIManager& ui;
  StartUp& startUp;
  TitleUI& title;
  ResultUI& result;
  GameUI& hud;
  RankUI& rank;
  LoginUI& login;
  NoticeUI& notice;
  TournamentUI& lobby;
  TournamentRewardUI& reward;
};

class OnlineViews : public engine::Component, public BackendViews {
 public:
  std::vector<RankRow> rows;   // the rows of the last leaderboard reply, in rank order

  void Wire(const OnlineViewsLinks& links) { m_Links.emplace(links); }
  void Awake() override;
  void OnDestroy() override;

  void MyRankText(const std::string& rankText) override;
  void LeaderboardRows(const std::vector<RankRow>& rows) override;
  bool LoginScreenShown() const override;
  void LoginFailed() override;
  void LoginSucceeded() override;
  void StartUpEnded(bool showLinkButton) override;
  void LinkEnded(bool linked) override;
  void ShowIntroCover() override;
  void PlayerDataChanged() override;
  bool TitleActive() const override;
  void ShowPushNotice(const std::string& message, int coin) override;

  // The tournament's lobby and reward screen (OnlineViews_tournament.cpp).
  void TmLeaderboardRows(const std::vector<TmRow>& rows) override;
  void TmCoinChanged() override;
  void TmLevelChanged() override;
  void TmRewardShow() override;
  void TmRewardTop3(int index, const std::string& name, int avatar) override;
  void TmRewardMyRank(int rank, const std::string& rankText, int value) override;
  void TmRewardMyCoin(int coin) override;
  void TmRewardMyTrophy(int trophy) override;

 private:
  const OnlineViewsLinks& Links() const { return m_Links.value(); }
  std::optional<OnlineViewsLinks> m_Links;
};

}  // namespace app
