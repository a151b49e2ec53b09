#include "screens/LoginUI.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/MenuLinks.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

LoginUI::~LoginUI() {
  if (Instance == this) Instance = nullptr;
}

void LoginUI::Awake() {
  if (Instance && Instance != this) engine::Log::Write("LoginUI: a second login screen replaces the first");
  Instance = this;
}

void LoginUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LoginUI::Init() {
  if (loadingPanel) loadingPanel->SetActive(false);
}

void LoginUI::Exit() {
  MenuLinks::Current().Sfx("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  if (UIManager::Instance) UIManager::Instance->Open(ScreenId::Title);
  if (TitleUI::Instance) TitleUI::Instance->SetTitleUIActivate(true);
}
