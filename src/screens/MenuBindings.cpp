#include "screens/MenuBindings.h"

#include <string>

#include "platform/GameObject.h"
#include "screens/ItemShopUI.h"
#include "screens/ScreenLinks.h"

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
  links.itemShopUIInit2 = On(&ItemShopUI::Init2);
}
