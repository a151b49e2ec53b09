/*
 * Fills the operations table with small closures that look their screen up at call time, so a Back
 * press meant for a screen without a live instance does nothing.
 */
#include "screens/MenuBackActions.h"

#include "platform/GameObject.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/LoginUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/ScreenOperations.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"

namespace {

// `operation` of the screen's live instance, when there is one.
template <class Screen>
ScreenOperations::Action On(void (Screen::*operation)()) {
  // Captures only the member pointer and no instance, so the action stays usable when the screen
  // is created later or replaced.
  return [operation] {
    if (Screen::Instance) (Screen::Instance->*operation)();
  };
}

}  // namespace

void BindMenuBackActions(ScreenOperations& operations) {
  // Reads false while the title or its loading object is missing.
  operations.titleLoading = [] {
    const TitleUI* title = TitleUI::Instance;
    return title && title->loading && title->loading->activeSelf();
  };
  operations.titleInit = On(&TitleUI::Init);
  operations.settingUIExit = On(&SettingUI::Exit);
  operations.loginUIExit = On(&LoginUI::Exit);
  operations.itemInfoUIExit = On(&ItemInfoUI::Exit);
  operations.numberSelectUIExit = On(&NumberSelectUI::Exit);
  operations.itemShopUIExit = On(&ItemShopUI::Exit);
}
