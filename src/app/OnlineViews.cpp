/*
 * Turns what the backend manager reports into changes on the wired screens. `Awake` offers the
 * component to the scene as its `BackendViews` and `OnDestroy` withdraws it. `Wire` has to come
 * before any report arrives, because the links sit in an optional whose `value()` throws while it
 * is empty.
 */
#include "app/OnlineViews.h"

#include "app/StartUp.h"
#include "screens/online/LoginUI.h"
#include "screens/online/RankUI.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/GameUI.h"
#include "screens/ResultUI.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {
namespace {

void Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// A screen the stack lacks counts as not shown.
bool Shown(const UIManager& ui, ScreenId id) {
  const engine::GameObject* screen = ui.Screen(id);
  return screen && screen->activeSelf();
}

}  // namespace

void OnlineViews::Awake() { scene().Provide<BackendViews>(*this); }
void OnlineViews::OnDestroy() { scene().registry().Withdraw<BackendViews>(*this); }

void OnlineViews::MyRankText(const std::string& rankText) {
  for (engine::Text* label : {Links().title.rankTxt, Links().result.rankTxt, Links().rank.myRankTxt, Links().hud.rankTxt})
    if (label) label->SetText(rankText);
}

void OnlineViews::LeaderboardRows(const std::vector<RankRow>& shown) {
  // The whole reply replaces the kept rows, but the list is written only as far as the reply goes:
  // three rows set places 0 to 2.
  rows = shown;
  for (size_t i = 0; i < shown.size(); ++i)
    Links().rank.RankNodeSet(shown[i].rankText, shown[i].name, shown[i].score, static_cast<int>(i));
}

bool OnlineViews::LoginScreenShown() const { return Shown(Links().ui, ScreenId::Login); }

void OnlineViews::LoginFailed() {
  if (LoginScreenShown()) Links().login.HideLoading();
}

void OnlineViews::LoginSucceeded() {
  UIManager& ui = Links().ui;
  if (LoginScreenShown()) {
    ui.Close(ScreenId::Login);
    ui.Open(ScreenId::Title);
  }
  // Runs even when the login screen was not showing, as after a silent login; the check keeps the
  // intro from being opened twice.
  if (!Shown(ui, ScreenId::Intro)) ui.Open(ScreenId::Intro);
}

void OnlineViews::StartUpEnded(bool showLinkButton) {
  Links().startUp.EndStartUp();
  Show(Links().title.linkBtn, showLinkButton);
}

void OnlineViews::LinkEnded(bool linked) {
  TitleUI& title = Links().title;
  Show(title.loading, false);
  // After a failed link the button stays as it was, so the player can try again.
  if (linked) Show(title.linkBtn, false);
}

void OnlineViews::ShowIntroCover() {
  if (!Shown(Links().ui, ScreenId::Intro)) Links().ui.Open(ScreenId::Intro);
}

void OnlineViews::PlayerDataChanged() {
  Links().title.RefreshCoinTxt();
  Links().hud.CoinItemReset();
}

bool OnlineViews::TitleActive() const { return Links().title.TitleUIActivate(); }

void OnlineViews::ShowPushNotice(const std::string& message, int coin) {
  UIManager& ui = Links().ui;
  UIExtension::DeactivateUI(ui.titleUI);
  ui.Open(ScreenId::Notice);
  Links().notice.Init(message, coin);
}

}  // namespace app
