#include "screens/IntroUI.h"

#include "platform/Log.h"
#include "screens/TitleUI.h"

IntroUI::~IntroUI() {
  if (Instance == this) Instance = nullptr;
}

void IntroUI::Awake() {
  if (Instance && Instance != this) engine::Log::Write("IntroUI: a second intro cover replaces the first");
  Instance = this;
}

void IntroUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void IntroUI::OnEnable() {
  if (TitleUI::Instance) TitleUI::Instance->SetTitleUIActivate(false);
}
