#include "screens/ExitUI.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

ExitUI::~ExitUI() {
  if (Instance == this) Instance = nullptr;
}

void ExitUI::Awake() { Instance = this; }

void ExitUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ExitUI::Stay() {
  UIManager* ui = UIManager::Instance;
  if (!ui) return;
  ui->operations.Sfx("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  UIExtension::ActivateUI(ui->titleUI);
  ScreenOperations::Run(ui->operations.titleInit);
}

void ExitUI::Exit() { scene().RequestQuit(); }
