/*
 * Answers the quit question: Stay hides the confirmation and then opens and initialises the title
 * screen, while Exit asks the scene to quit.
 */
#include "screens/ExitUI.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

ExitUI::~ExitUI() = default;

void ExitUI::Stay() {
  UIManager& ui = m_Links.value().ui;
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  ui.Open(ScreenId::Title);
  ui.InitOpened(ScreenId::Title);
}

void ExitUI::Exit() { scene().RequestQuit(); }
