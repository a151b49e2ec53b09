/*
 * Opens and closes the screens around a game by activating objects that UIManager holds. The
 * openers that report a bool check the object, and usually the screen's own singleton, before
 * touching anything, so false means nothing changed on screen. After activation they call the
 * singleton to fill the screen in.
 */
#include "board/GameScreens.h"

#include "platform/GameObject.h"
#include "screens/BoostUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {
// Takes a pointer to member, so the null check on the manager lives here once;
// Screen(&UIManager::gameUI) gives null when no UIManager exists.
engine::GameObject* Screen(engine::GameObject* UIManager::*field) {
  return UIManager::Instance ? UIManager::Instance->*field : nullptr;
}
}  // namespace

namespace GameScreens {

void OpenHud() {
  if (engine::GameObject* hud = Screen(&UIManager::gameUI)) UIExtension::ActivateUI(hud);
}

void CloseHud() {
  if (engine::GameObject* hud = Screen(&UIManager::gameUI)) UIExtension::DeactivateUI(hud);
}

bool OpenRevive() {
  engine::GameObject* screen = Screen(&UIManager::reviveUI);
  if (!screen || !ReviveUI::Instance) return false;
  UIExtension::ActivateUI(screen);
  ReviveUI::Instance->Init();
  return true;
}

bool OpenContinue() {
  engine::GameObject* overlay = Screen(&UIManager::continueUI);
  if (!overlay) return false;
  UIExtension::ActivateUI(overlay);
  return true;
}

bool OpenResult() {
  engine::GameObject* screen = Screen(&UIManager::resultUI);
  if (!screen || !ResultUI::Instance) return false;
  // Runs only after both checks pass, so a failed open leaves the HUD up.
  CloseHud();
  UIExtension::ActivateUI(screen);
  ResultUI::Instance->Init();
  return true;
}

bool OpenBoost() {
  engine::GameObject* screen = Screen(&UIManager::boostUI);
  if (!screen || !BoostUI::Instance) return false;
  UIExtension::ActivateUI(screen);
  BoostUI::Instance->Init();
  return true;
}

bool OpenRewardBestScore() {
  engine::GameObject* screen = Screen(&UIManager::rewardUI);
  if (!screen || !RewardUI::Instance) return false;
  UIExtension::ActivateUI(screen);
  RewardUI::Instance->BestScore();
  return true;
}

bool OpenRewardCollection(int collectNum) {
  engine::GameObject* screen = Screen(&UIManager::rewardUI);
  if (!screen || !RewardUI::Instance) return false;
  // When the reward screen is already up, a further collectNum skips activation and only reaches
  // CollectNumber.
  if (!screen->activeSelf()) UIExtension::ActivateUI(screen);
  RewardUI::Instance->CollectNumber(collectNum);
  return true;
}

}  // namespace GameScreens
