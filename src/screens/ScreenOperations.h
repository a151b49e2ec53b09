#pragma once
// The operations of the HUD, the title and the game controller that the screen stack's own Back
// rules reach without owning them (each other screen's Back action is set with
// UIManager::SetBack). The scene binds each one to its owner; one that is not bound does
// nothing, and a query that is not bound reads false.
#include <functional>

struct ScreenOperations {
  using Action = std::function<void()>;
  using Query = std::function<bool()>;

  // Game controller and launcher.
  Query tutorialPlay;         // GameManager.tutorialPlay
  Action setLauncherUiTouch;  // Shooter.uiTouch = true: the current touch shoots nothing

  // Title screen.
  Query titleLoading;  // TitleUI.loading is shown

  // HUD.
  Action gameUIPause;

  static void Run(const Action& action) {
    if (action) action();
  }
  static bool Ask(const Query& query) { return query && query(); }
};
