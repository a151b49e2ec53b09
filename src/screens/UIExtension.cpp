#include "screens/UIExtension.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "screens/UIManager.h"

void UIExtension::ActivateUI(engine::GameObject* target) {
  if (!target) {
    engine::Log::Write("UIExtension: a screen that is not in the scene cannot be opened");
    return;
  }
  target->SetActive(true);
  target->SetAsLastSibling();
  if (UIManager::Instance) UIManager::Instance->Push(target->name());
}

void UIExtension::DeactivateUI(engine::GameObject* target) {
  if (!target) return;
  target->SetActive(false);
  if (UIManager::Instance) UIManager::Instance->Pop(target->name());
}
