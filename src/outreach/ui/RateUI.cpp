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
  scene().Get<GameDataManager>().SaveRate();
  Close();
}

void RateUI::Exit() {
  ScreenLinks::Of(scene()).Sfx("Button Exit");
  Close();
}

void RateUI::Close() {
  // The result screen goes on: its count-up starts and the game is cleared.
  scene().Get<ResultUI>().RayCastOn();
  UIExtension::DeactivateUI(gameObject());
}
