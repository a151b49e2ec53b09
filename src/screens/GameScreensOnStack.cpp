/*
 * Turns the board's requests for screens into operations on the screen stack. A screen with
 * contents to prepare is opened first and then filled in by its own component, while HUD updates
 * go straight to the GameUI of the scene. Nothing is cached: the stack and the HUD are looked up
 * again on each call.
 */
#include "screens/GameScreensOnStack.h"

#include "board/Hexagon.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/GameUI.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/ScreenId.h"
#include "screens/UIManager.h"

namespace {

UIManager& Stack(const engine::Component& c) { return c.scene().Get<UIManager>(); }
GameUI& TheHud(const engine::Component& c) { return c.scene().Get<GameUI>(); }

}  // namespace

void GameScreensOnStack::OpenHud() { Stack(*this).Open(ScreenId::Game); }
void GameScreensOnStack::CloseHud() { Stack(*this).Close(ScreenId::Game); }
void GameScreensOnStack::HudInit() { TheHud(*this).Init(); }

void GameScreensOnStack::HudLesson(bool lesson) {
  GameUI& ui = TheHud(*this);
  // The lesson starts before the HUD's own Init: its item counters are written here.
  ui.CoinItemReset();
  // A lesson has no score or coins to show; a call with false brings the three labels back.
  for (engine::Text* t : {ui.scoreTxt, ui.bestScoreTxt, ui.coinTxt})
    if (t) t->gameObject()->SetActive(!lesson);
  // The clock is only hidden here, so ending a lesson leaves it as it stands.
  if (lesson && ui.timerTxt) ui.timerTxt->gameObject()->SetActive(false);
}

void GameScreensOnStack::HudTimer(float secondsLeft) { TheHud(*this).timerTxtUpdate(secondsLeft); }
void GameScreensOnStack::HudRoundCaption() { TheHud(*this).ShowRoundCaption(); }
void GameScreensOnStack::HudCoins() {
  GameUI& hud = TheHud(*this);
  // The landed coins leave the in-flight count before the label is written. In the other order the
  // label would still hold them back.
  hud.CoinsLanded(Hexagon::kCoinValue);
  hud.CoinTxtUpdate();
}

void GameScreensOnStack::HudCoinsFlying(int coins) { TheHud(*this).CoinsFlying(coins); }
void GameScreensOnStack::HudCoinItems() { TheHud(*this).CoinItemReset(); }

void GameScreensOnStack::OpenBoost() {
  Stack(*this).Open(ScreenId::Boost);
  scene().Get<BoostUI>().Init();
}

void GameScreensOnStack::CloseBoostIfOpen() {
  // The screen may be missing or already hidden, and then the stack is left alone.
  engine::GameObject* boost = Stack(*this).Screen(ScreenId::Boost);
  if (boost && boost->activeSelf()) Stack(*this).Close(ScreenId::Boost);
}

void GameScreensOnStack::OpenContinue() { Stack(*this).Open(ScreenId::Continue); }

void GameScreensOnStack::OpenRevive() {
  Stack(*this).Open(ScreenId::Revive);
  scene().Get<ReviveUI>().Init();
}

void GameScreensOnStack::OpenResult() {
  // The HUD is closed before the result opens, so the two are not on the stack together.
  CloseHud();
  Stack(*this).Open(ScreenId::Result);
  scene().Get<ResultUI>().Init();
}

// Its Init reads the round's score, before the game controller clears the game.
void GameScreensOnStack::OpenTournamentResult() {
  Stack(*this).Open(ScreenId::TournamentResult);
  // Initialised by id through the stack, so this code does not need the class of that screen.
  Stack(*this).InitOpened(ScreenId::TournamentResult);
}

void GameScreensOnStack::OpenRewardBestScore() {
  Stack(*this).Open(ScreenId::Reward);
  scene().Get<RewardUI>().BestScore();
}

void GameScreensOnStack::OpenRewardCollection(int collectNum) {
  engine::GameObject* screen = Stack(*this).Screen(ScreenId::Reward);
  // A reward may already be on display. The open screen is then reused, and only its contents
  // change to the collected number.
  if (!screen || !screen->activeSelf()) Stack(*this).Open(ScreenId::Reward);
  scene().Get<RewardUI>().CollectNumber(collectNum);
}

void GameScreensOnStack::CloseStartScreens() {
  Stack(*this).Close(ScreenId::Intro);
  Stack(*this).Close(ScreenId::Title);
}

void GameScreensOnStack::OpenItemPanel(ItemPanel panel) {
  Stack(*this).Open(ScreenId::ItemInfo);
  ItemInfoUI& info = scene().Get<ItemInfoUI>();
  // Any panel other than Hammer gets the number set.
  if (panel == ItemPanel::Hammer)
    info.HammerSet();
  else
    info.NumberSet();
}

void GameScreensOnStack::CloseItemPanel() { Stack(*this).Close(ScreenId::ItemInfo); }

void GameScreensOnStack::OpenNumberSelect(Hexagon* target) {
  Stack(*this).Open(ScreenId::NumberSelect);
  // The block is handed over after opening, as it is what the chosen number will apply to.
  scene().Get<NumberSelectUI>().SelectHexagon(target);
}

void GameScreensOnStack::CloseNumberSelect() { Stack(*this).Close(ScreenId::NumberSelect); }

void GameScreensOnStack::OpenItemShop() {
  Stack(*this).Open(ScreenId::ItemShop);
  scene().Get<ItemShopUI>().Init();
}

std::string GameScreensOnStack::Peek() const { return Stack(*this).Peek(); }
