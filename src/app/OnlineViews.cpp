#include "app/OnlineViews.h"

#include "app/StartUp.h"
#include "screens/online/LoginUI.h"
#include "screens/online/RankUI.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/GameUI.h"
#include "screens/ResultUI.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {
namespace {

void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

bool Shown(const UIManager* ui, ScreenId id) {
  const engine::GameObject* screen = ui ? ui->Screen(id) : nullptr;
  return screen && screen->activeSelf();
}

}  // namespace

void OnlineViews::Awake() { scene().Provide<BackendViews>(*this); }
void OnlineViews::OnDestroy() { scene().registry().Withdraw<BackendViews>(*this); }

void OnlineViews::MyRankText(const std::string& rankText) {
  if (TitleUI* title = scene().Find<TitleUI>()) SetLabel(title->rankTxt, rankText);
  if (ResultUI* result = scene().Find<ResultUI>()) SetLabel(result->rankTxt, rankText);
  if (RankUI* rank = scene().Find<RankUI>()) SetLabel(rank->myRankTxt, rankText);
  if (GameUI* hud = scene().Find<GameUI>()) SetLabel(hud->rankTxt, rankText);
}

void OnlineViews::LeaderboardRows(const std::vector<RankRow>& shown) {
  rows = shown;
  RankUI* rank = scene().Find<RankUI>();
  if (!rank) return;
  for (size_t i = 0; i < shown.size(); ++i)
    rank->RankNodeSet(shown[i].rankText, shown[i].name, shown[i].score, static_cast<int>(i));
}

bool OnlineViews::LoginScreenShown() const {
  return Shown(scene().Find<UIManager>(), ScreenId::Login);
}

void OnlineViews::LoginFailed() {
  if (!LoginScreenShown()) return;
  if (LoginUI* login = scene().Find<LoginUI>()) login->HideLoading();
}

void OnlineViews::LoginSucceeded() {
  UIManager* ui = scene().Find<UIManager>();
  if (!ui) return;
  if (LoginScreenShown()) {
    ui->Close(ScreenId::Login);
    ui->Open(ScreenId::Title);
  }
  if (!Shown(ui, ScreenId::Intro)) ui->Open(ScreenId::Intro);
}

void OnlineViews::StartUpEnded(bool showLinkButton) {
  if (startUp) startUp->EndStartUp();
  if (TitleUI* title = scene().Find<TitleUI>()) Show(title->linkBtn, showLinkButton);
}

void OnlineViews::LinkEnded(bool linked) {
  TitleUI* title = scene().Find<TitleUI>();
  if (!title) return;
  Show(title->loading, false);
  if (linked) Show(title->linkBtn, false);
}

void OnlineViews::ShowIntroCover() {
  if (UIManager* ui = scene().Find<UIManager>(); ui && !Shown(ui, ScreenId::Intro)) ui->Open(ScreenId::Intro);
}

void OnlineViews::PlayerDataChanged() {
  if (TitleUI* title = scene().Find<TitleUI>()) title->RefreshCoinTxt();
  if (GameUI* hud = scene().Find<GameUI>()) hud->CoinItemReset();
}

bool OnlineViews::TitleActive() const {
  const TitleUI* title = scene().Find<TitleUI>();
  return title && title->TitleUIActivate();
}

void OnlineViews::ShowPushNotice(const std::string& message, int coin) {
  UIManager* ui = scene().Find<UIManager>();
  NoticeUI* notice = scene().Find<NoticeUI>();
  if (!ui || !notice || !ui->noticeUI) {
    engine::Log::Write("OnlineViews: no notice screen in this scene; the pushed reward stays stored");
    return;
  }
  UIExtension::DeactivateUI(ui->titleUI);
  ui->Open(ScreenId::Notice);
  notice->Init(message, coin);
}

}  // namespace app
