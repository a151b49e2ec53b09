#include "screens/GameScreensOnStack.h"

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
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

UIManager& Stack(const engine::Component& c) { return c.scene().Get<UIManager>(); }
GameUI& Hud(const engine::Component& c) { return c.scene().Get<GameUI>(); }

}  // namespace

void GameScreensOnStack::OpenHud() { UIExtension::ActivateUI(Stack(*this).gameUI); }
void GameScreensOnStack::CloseHud() { UIExtension::DeactivateUI(Stack(*this).gameUI); }
void GameScreensOnStack::HudInit() { Hud(*this).Init(); }

void GameScreensOnStack::HudLesson(bool lesson) {
  GameUI& ui = Hud(*this);
  // The lesson starts before the HUD's own Init: its item counters are written here.
  ui.CoinItemReset();
  for (engine::Text* t : {ui.scoreTxt, ui.bestScoreTxt, ui.coinTxt})
    if (t) t->gameObject()->SetActive(!lesson);
  if (lesson && ui.timerTxt) ui.timerTxt->gameObject()->SetActive(false);
}

void GameScreensOnStack::HudTimer(float secondsLeft) { Hud(*this).timerTxtUpdate(secondsLeft); }
void GameScreensOnStack::HudScore(int previousScore, bool best) { Hud(*this).ScoreUpdate(previousScore, best); }
void GameScreensOnStack::HudCoins() { Hud(*this).CoinTxtUpdate(); }
void GameScreensOnStack::HudCoinItems() { Hud(*this).CoinItemReset(); }

void GameScreensOnStack::OpenBoost() {
  UIExtension::ActivateUI(Stack(*this).boostUI);
  scene().Get<BoostUI>().Init();
}

void GameScreensOnStack::CloseBoostIfOpen() {
  engine::GameObject* boost = Stack(*this).boostUI;
  if (boost && boost->activeSelf()) UIExtension::DeactivateUI(boost);
}

void GameScreensOnStack::OpenContinue() { UIExtension::ActivateUI(Stack(*this).continueUI); }

void GameScreensOnStack::OpenRevive() {
  UIExtension::ActivateUI(Stack(*this).reviveUI);
  scene().Get<ReviveUI>().Init();
}

void GameScreensOnStack::OpenResult() {
  CloseHud();
  UIExtension::ActivateUI(Stack(*this).resultUI);
  scene().Get<ResultUI>().Init();
}

// The round result screen comes with the tournament; until then the stack logs its absence.
void GameScreensOnStack::OpenTournamentResult() { UIExtension::ActivateUI(Stack(*this).tournamentResultUI); }

void GameScreensOnStack::OpenRewardBestScore() {
  UIExtension::ActivateUI(Stack(*this).rewardUI);
  scene().Get<RewardUI>().BestScore();
}

void GameScreensOnStack::OpenRewardCollection(int collectNum) {
  engine::GameObject* screen = Stack(*this).rewardUI;
  if (!screen->activeSelf()) UIExtension::ActivateUI(screen);
  scene().Get<RewardUI>().CollectNumber(collectNum);
}

void GameScreensOnStack::CloseStartScreens() {
  UIExtension::DeactivateUI(Stack(*this).introUI);
  UIExtension::DeactivateUI(Stack(*this).titleUI);
}

void GameScreensOnStack::OpenItemPanel(ItemPanel panel) {
  UIExtension::ActivateUI(Stack(*this).itemInfoUI);
  ItemInfoUI& info = scene().Get<ItemInfoUI>();
  if (panel == ItemPanel::Hammer)
    info.HammerSet();
  else
    info.NumberSet();
}

void GameScreensOnStack::CloseItemPanel() { UIExtension::DeactivateUI(Stack(*this).itemInfoUI); }

void GameScreensOnStack::OpenNumberSelect(Hexagon* target) {
  UIExtension::ActivateUI(Stack(*this).numberSelectUI);
  scene().Get<NumberSelectUI>().SelectHexagon(target);
}

void GameScreensOnStack::CloseNumberSelect() { UIExtension::DeactivateUI(Stack(*this).numberSelectUI); }

void GameScreensOnStack::OpenItemShop() {
  UIExtension::ActivateUI(Stack(*this).itemShopUI);
  scene().Get<ItemShopUI>().Init();
}

std::string GameScreensOnStack::Peek() const { return Stack(*this).Peek(); }
