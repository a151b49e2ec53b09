#pragma once
// The screens' side of what the backend manager tells them (BackendViews), over the screens the
// app built: the title, the login screen, the intro cover and the start-up's end. The leaderboard
// rows of the last reply are kept (`rows`) so a headless run can read what the list shows.
#include <string>
#include <vector>

#include "online/BackendViews.h"
#include "platform/Component.h"

namespace app {

class StartUp;

class OnlineViews : public engine::Component, public BackendViews {
 public:
  std::vector<RankRow> rows;  // the rows of the last leaderboard reply, in rank order
  StartUp* startUp = nullptr;  // set in the scene: ends the start-up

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
};

}  // namespace app
