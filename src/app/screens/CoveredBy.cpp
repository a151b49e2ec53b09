/*
 * Each update hides the listed parts while the screen `above` is active; Wire must come first, or
 * value() throws.
 */
#include "app/screens/CoveredBy.h"

#include "platform/GameObject.h"
#include "screens/UIManager.h"

namespace app {

void CoveredBy::Update() {
  const engine::GameObject* top = m_Stack.value().get().Screen(above);
  const bool covered = top && top->activeSelf();
  for (engine::GameObject* part : parts)
    if (part && part->activeSelf() == covered) part->SetActive(!covered);
}

}  // namespace app
