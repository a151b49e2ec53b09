#include "outreach/ui/RateUI.h"

#include "data/GameDataManager.h"
#include "screens/ResultUI.h"
#include "screens/ScreenLinks.h"
#include "screens/UIExtension.h"

RateUI::~RateUI() = default;

void RateUI::Rate() {
  const ScreenLinks& links = ScreenLinks::Of(scene());
  links.Sfx("Button Click");
  ScreenLinks::Run(links.openRatingPage);
  if (GameDataManager::Instance) GameDataManager::Instance->SaveRate();
  Close();
}

void RateUI::Exit() {
  ScreenLinks::Of(scene()).Sfx("Button Exit");
  Close();
}

void RateUI::Close() {
  // The result screen goes on: its count-up starts and the game is cleared.
  if (ResultUI::Instance) ResultUI::Instance->RayCastOn();
  UIExtension::DeactivateUI(gameObject());
}
