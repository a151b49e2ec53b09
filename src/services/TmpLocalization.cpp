/*
 * Fills the text label on its own object through the scene's LanguageManager, either at Start or
 * whenever code picks a key with ShowKey.
 */
#include "services/TmpLocalization.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "services/LanguageManager.h"

void TmpLocalization::Start() {
  if (!change) Localize();
}

void TmpLocalization::Localize() {
  m_txt = gameObject()->GetComponent<engine::Text>();
  scene().Get<LanguageManager>().Localize(m_txt, key, style);
}

void TmpLocalization::ShowKey(const std::string& k) {
  gameObject()->SetActive(!k.empty());
  if (k.empty()) return;
  key = k;
  Localize();
}
