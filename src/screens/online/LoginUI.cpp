/*
 * Starts a sign-in, through game services or as a guest, behind a loading panel that replaces the
 * close button. The handlers only start it; HideLoading, which Init also calls, brings the button
 * back.
 */
#include "screens/online/LoginUI.h"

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
  ShowLoading();
  scene().Get<BackendManager>().SignInGameServices();
}

void LoginUI::Guest() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  ShowLoading();
  scene().Get<BackendManager>().GuestLogin();
}

void LoginUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  scene().Get<UIManager>().Open(ScreenId::Title);
  // Open does not run TitleUI::Init, so the flag that closing the title cleared is raised here.
  scene().Get<TitleUI>().SetTitleUIActivate(true);
}

void LoginUI::ShowLoading() {
  if (loadingPanel) loadingPanel->SetActive(true);
  if (closeBtn) closeBtn->SetActive(false);
}

void LoginUI::HideLoading() {
  if (loadingPanel) loadingPanel->SetActive(false);
  if (closeBtn) closeBtn->SetActive(true);
}

bool LoginUI::Loading() const { return loadingPanel && loadingPanel->activeSelf(); }
