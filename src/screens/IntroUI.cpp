/*
 * Enabling the cover deactivates the title's UI through TitleUI.
 */
#include "screens/IntroUI.h"

#include "platform/Log.h"
#include "screens/TitleUI.h"

IntroUI::~IntroUI() = default;

void IntroUI::OnEnable() {
  scene().Get<TitleUI>().SetTitleUIActivate(false);
}
