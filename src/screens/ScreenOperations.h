#pragma once
// The operations of other screens and of the game controller that the screen stack reaches
// without owning them (sound and the title's Init go through ScreenLinks). The scene binds each one to its owner; one that is
// not bound does nothing, and a query that is not bound reads false.
#include <functional>

struct ScreenOperations {
  using Action = std::function<void()>;
  using Query = std::function<bool()>;

  // Game controller and launcher.
  Query tutorialPlay;         // GameManager.tutorialPlay
  Action setLauncherUiTouch;  // Shooter.uiTouch = true: the current touch shoots nothing

  // Title screen.
  Query titleLoading;  // TitleUI.loading is shown

  // What Back calls on the screens of the table.
  Action gameUIPause;
  Action pauseUIExit;
  Action reviveUIExit;
  Action resultUIExit;
  Action numberSelectUIExit;
  Action itemInfoUIExit;
  Action itemShopUIExit;
  Action settingUIExit;
  Action recordUIExit;
  Action coinShopUIExit;
  Action dailyUIExit;
  Action dailyUINextBtn;
  Action dailyUINoBtn;
  Action rankUIExit;
  Action loginUIExit;
  Action avatarUIClickChange;
  Action tournamentUIHelpOk;
  Action tournamentUIHome;
  Action tournamentResultOk;
  Action rateUIExit;
  Action noticeUIExit;

  static void Run(const Action& action) {
    if (action) action();
  }
  static bool Ask(const Query& query) { return query && query(); }
};
