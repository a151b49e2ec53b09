#include "services/TmpLocalization.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "services/LanguageManager.h"

void TmpLocalization::Start() {
  if (!change) Localize();
}

void TmpLocalization::Localize() {
  m_txt = gameObject()->GetComponent<engine::Text>();
  if (LanguageManager::Instance) LanguageManager::Instance->Localize(m_txt, key, style);
}
