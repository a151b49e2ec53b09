#pragma once
// The operations of other screens, of the game controller and of the sound service that the
// screen stack reaches without owning them. The scene binds each one to its owner; one that is
// not bound does nothing, and a query that is not bound reads false.
#include <functional>
#include <string>

struct ScreenOperations {
  using Action = std::function<void()>;
  using Query = std::function<bool()>;

  // Game controller and launcher.
  Query tutorialPlay;         // GameManager.tutorialPlay
  Action setLauncherUiTouch;  // Shooter.uiTouch = true: the current touch shoots nothing

  // Title screen.
  Query titleLoading;  // TitleUI.loading is shown
  Action titleInit;    // TitleUI.Init

  // SoundManager.SfxPlay
  std::function<void(const std::string&)> sfxPlay;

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
  void Sfx(const std::string& name) const {
    if (sfxPlay) sfxPlay(name);
  }
};
