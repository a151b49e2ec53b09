/*
 * Plays the exit sound, takes the login screen down and only then opens the title and reactivates
 * it, so the two change places in one call.
 */
#include "screens/LoginUI.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

LoginUI::~LoginUI() = default;

void LoginUI::Init() {
  if (loadingPanel) loadingPanel->SetActive(false);
}

void LoginUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  scene().Get<UIManager>().Open(ScreenId::Title);
  scene().Get<TitleUI>().SetTitleUIActivate(true);
}
