#include "screens/ExitUI.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/ScreenLinks.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

ExitUI::~ExitUI() = default;

void ExitUI::Stay() {
  UIManager* ui = UIManager::Instance;
  if (!ui) return;
  ScreenLinks& links = ScreenLinks::Of(scene());
  links.Sfx("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  ui->Open(ScreenId::Title);
  ScreenLinks::Run(links.titleUIInit);
}

void ExitUI::Exit() { scene().RequestQuit(); }
