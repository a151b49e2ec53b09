#include "screens/MenuBindings.h"

#include <string>

#include "platform/GameObject.h"
#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/ItemShopUI.h"
#include "screens/MenuLinks.h"
#include "screens/RecordUI.h"
#include "screens/ScreenLinks.h"
#include "screens/TitleUI.h"

namespace {

// `operation` of the owner's live instance, when there is one.
template <class Owner>
std::function<void()> On(void (Owner::*operation)()) {
  return [operation] {
    if (Owner::Instance) (Owner::Instance->*operation)();
  };
}

}  // namespace

void BindMenuScreenLinks(ScreenLinks& links) {
  links.titleUIInit = On(&TitleUI::Init);
  links.titleUIActivate = [](bool value) {
    if (TitleUI::Instance) TitleUI::Instance->SetTitleUIActivate(value);
  };
  links.itemShopUIInit2 = On(&ItemShopUI::Init2);
}

void BindMenuLinks(MenuLinks& links) {
  links.coinShopUIInit = On(&CoinShopUI::Init);
  links.recordUIInit = On(&RecordUI::Init);
}
