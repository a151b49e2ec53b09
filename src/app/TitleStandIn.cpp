/*
 * Shows the saved best score and coins on a title screen and starts a NORMAL game from it; Awake
 * publishes the object through Instance, and its destruction withdraws it.
 */
#include "app/TitleStandIn.h"

#include <string>

#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "platform/ui/Graphic.h"
#include "screens/ScreenLinks.h"
#include "screens/UIExtension.h"

namespace app {

TitleStandIn::~TitleStandIn() {
  // Clears the pointer only while it still names this object, so a screen that registered itself
  // later stays reachable.
  if (Instance == this) Instance = nullptr;
}

void TitleStandIn::Awake() { Instance = this; }

void TitleStandIn::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TitleStandIn::Init() {
  const GameDataManager* data = GameDataManager::Instance;
  if (!data) return;
  if (bestScoreTxt) bestScoreTxt->SetText(std::to_string(data->gameData.bestScore.GetInt()));
  if (coinTxt) coinTxt->SetText(std::to_string(data->gameData.coin.GetInt()));
}

void TitleStandIn::Play() {
  UIExtension::DeactivateUI(gameObject());
  ScreenLinks::Current().Sfx("Button Play");
  if (!GameManager::Instance) return;
  GameManager::Instance->m_Mode = GameMode::NORMAL;
  GameManager::Instance->GameStart();
}

}  // namespace app
