/*
 * Turns the buttons of the login choice into calls on the backend manager. Both login methods
 * return with the loading panel still up; HideLoading takes it down.
 */
#include "online/ui/LoginUI.h"

#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

LoginUI::~LoginUI() = default;

void LoginUI::Init() { HideLoading(); }

void LoginUI::GameServices() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  // Shown before the sign-in starts, so that an outcome reported during the call can still hide
  // the panel afterwards.
  if (loadingPanel) loadingPanel->SetActive(true);
  scene().Get<BackendManager>().SignInGameServices();
}

void LoginUI::Guest() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  if (loadingPanel) loadingPanel->SetActive(true);
  scene().Get<BackendManager>().GuestLogin();
}

void LoginUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  scene().Get<UIManager>().Open(ScreenId::Title);
  scene().Get<TitleUI>().SetTitleUIActivate(true);
}

void LoginUI::HideLoading() {
  if (loadingPanel) loadingPanel->SetActive(false);
}

bool LoginUI::Loading() const { return loadingPanel && loadingPanel->activeSelf(); }
