#include "app/screens/CoveredBy.h"

#include "platform/GameObject.h"
#include "screens/UIManager.h"

namespace app {

void CoveredBy::Update() {
  const engine::GameObject* top = UIManager::Instance ? UIManager::Instance->Screen(above) : nullptr;
  const bool covered = top && top->activeSelf();
  for (engine::GameObject* part : parts)
    if (part && part->activeSelf() == covered) part->SetActive(!covered);
}

}  // namespace app
