/*
 * Fills the init links of both link tables with actions from one template; an action does nothing
 * while its screen has no instance.
 */
#include "online/ui/OnlineScreenBindings.h"

#include "online/ui/LoginUI.h"
#include "online/ui/RankUI.h"
#include "screens/MenuLinks.h"
#include "screens/ScreenLinks.h"

namespace {

template <class Screen>
std::function<void()> InitOf() {
  return [] {
    if (Screen::Instance) Screen::Instance->Init();
  };
}

}  // namespace

void BindOnlineScreenLinks(ScreenLinks& screenLinks, MenuLinks& menuLinks) {
  screenLinks.rankUIInit = InitOf<RankUI>();
  menuLinks.rankUIInit = InitOf<RankUI>();
  menuLinks.loginUIInit = InitOf<LoginUI>();
}
