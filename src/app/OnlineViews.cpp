#include "app/OnlineViews.h"

#include "app/StartUp.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/LoginUI.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {

namespace {
engine::GameObject* Screen(engine::GameObject* UIManager::*field) {
  return UIManager::Instance ? UIManager::Instance->*field : nullptr;
}
bool Shown(const engine::GameObject* screen) { return screen && screen->activeSelf(); }
}  // namespace

void OnlineViews::Awake() { scene().Provide<BackendViews>(*this); }
void OnlineViews::OnDestroy() { scene().registry().Withdraw<BackendViews>(*this); }

void OnlineViews::MyRankText(const std::string& rankText) {
  if (TitleUI* title = scene().Find<TitleUI>(); title && title->rankTxt) title->rankTxt->SetText(rankText);
}

void OnlineViews::LeaderboardRows(const std::vector<RankRow>& shown) { rows = shown; }

bool OnlineViews::LoginScreenShown() const { return Shown(Screen(&UIManager::loginUI)); }

void OnlineViews::LoginFailed() {
  if (!LoginScreenShown()) return;
  if (LoginUI* login = scene().Find<LoginUI>(); login && login->loadingPanel) login->loadingPanel->SetActive(false);
}

void OnlineViews::LoginSucceeded() {
  if (LoginScreenShown()) {
    UIExtension::DeactivateUI(Screen(&UIManager::loginUI));
    UIExtension::ActivateUI(Screen(&UIManager::titleUI));
  }
  if (!Shown(Screen(&UIManager::introUI))) UIExtension::ActivateUI(Screen(&UIManager::introUI));
}

// The title's Init shows the link button from the manager's login type (MenuLinks.linkOffered).
void OnlineViews::StartUpEnded(bool) {
  if (startUp) startUp->EndStartUp();
}

void OnlineViews::LinkEnded(bool linked) {
  TitleUI* title = scene().Find<TitleUI>();
  if (!title) return;
  if (title->loading) title->loading->SetActive(false);
  if (linked && title->linkBtn) title->linkBtn->SetActive(false);
}

void OnlineViews::ShowIntroCover() { UIExtension::ActivateUI(Screen(&UIManager::introUI)); }

void OnlineViews::PlayerDataChanged() {
  if (TitleUI* title = scene().Find<TitleUI>()) title->RefreshCoinTxt();
}

bool OnlineViews::TitleActive() const {
  const TitleUI* title = scene().Find<TitleUI>();
  return title && title->TitleUIActivate();
}

// The notice screen comes with the push messages; until then the gift waits, stored.
void OnlineViews::ShowPushNotice(const std::string&, int) {
  engine::Log::Write("OnlineViews: no notice screen in this scene; the pushed reward stays stored");
}

}  // namespace app
