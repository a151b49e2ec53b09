#include "screens/outreach/RateUI.h"

#include "data/GameDataManager.h"
#include "outreach/AppLinks.h"
#include "platform/OpenLink.h"
#include "screens/ResultUI.h"
#include "screens/UIExtension.h"
#include "services/Sounds.h"

RateUI::~RateUI() = default;

void RateUI::Rate() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  engine::OpenLink::Open(AppLinks::StoreRateLink());
  scene().Get<GameDataManager>().SaveRate();
  Close();
}

void RateUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  Close();
}

void RateUI::Close() {
  // The result screen goes on: its count-up starts and the game is cleared.
  scene().Get<ResultUI>().RayCastOn();
  UIExtension::DeactivateUI(gameObject());
}
