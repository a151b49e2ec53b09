/*
 * Shows a pushed message, with or without a coin gift, and pays the gift when the screen closes.
 * Init lays the screen out from the coin amount, then Exit closes directly or sends the coin
 * flying. OnMyPathCompleted runs the count-up after the flight and schedules ClosePoup, which pays
 * and brings the title back. `closing` and `getCoin` carry the state between these steps, and Wire
 * has to come before Init because the links are read unconditionally.
 */
#include "screens/outreach/NoticeUI.h"

#include "board/effects/ItemMoving.h"
#include "online/BackendManager.h"
#include "outreach/PluginManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "screens/ScreenParts.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

namespace {

engine::GameObject* ObjectOf(engine::Text* label) { return label ? label->gameObject() : nullptr; }

}  // namespace

NoticeUI::~NoticeUI() = default;

void NoticeUI::Init(const std::string& message, int coin) {
  if (TitleUI* title = scene().Find<TitleUI>()) title->SetTitleUIActivate(false);
  getCoin = coin;
  closing = false;
  ScreenParts::SetLabel(messageText, message);
  const bool gift = getCoin > 0;
  ScreenParts::Show(ObjectOf(getCoinText), gift);
  ScreenParts::Show(coinImage, gift);
  ScreenParts::Show(bgCoin, gift);
  ScreenParts::Show(coinCounter, gift);
  // A message alone shows the notice's bell in the gift's place.
  ScreenParts::Show(bellIcon, !gift);
  // The balance before the gift, as payment waits for ClosePoup.
  m_Shown = m_Links.value().Coins();
  if (gift) {
    ScreenParts::SetLabel(getCoinText, getCoin);
    ScreenParts::SetLabel(coinText, m_Shown);
  }
  ScreenParts::SetInteractable(okBtn, true);
  BackendManager& backend = m_Links.value().backend;
  if (BackendManager::PushType() == "comeback")
    if (PluginManager* plugins = scene().Find<PluginManager>()) plugins->SendLogEventComback();
  backend.ClearPush();
}

void NoticeUI::Exit() {
  if (closing) return;
  closing = true;
  ScreenParts::SetInteractable(okBtn, false);
  // A gift without its mover or picture skips the flight but is still paid, since ClosePoup pays
  // from `getCoin`.
  if (getCoin <= 0 || !itemMoving || !coinImage) {
    if (getCoin <= 0) scene().Get<Sounds>().SfxPlay("Button Exit");
    ClosePoup();
    return;
  }
  ScreenParts::Show(coinImage, false);
  itemMoving->Moving(coinImage->transform().position());
}

void NoticeUI::OnMyPathCompleted() {
  if (!closing) return;
  if (itemMoving) itemMoving->OnMyPathCompleted();
  scene().Get<Sounds>().SfxPlay("Score Count");
  // The gift is not in the balance yet, so it is added to the target: 500 coins and a gift of 100
  // count from 500 to 600.
  const int from = m_Links.value().Coins();
  m_Shown = from;
  engine::To([this] { return m_Shown; },
             [this](int v) {
               m_Shown = v;
               ScreenParts::SetLabel(coinText, v);
             },
             from + getCoin, kCountSeconds)
      ->SetLink(gameObject());
  Invoke("ClosePoup", kCloseDelay, [this] { ClosePoup(); });
}

void NoticeUI::ClosePoup() {
  const CoinScreenLinks& links = m_Links.value();
  if (getCoin > 0) links.Earn(getCoin);
  // Cleared once paid, so another ClosePoup cannot pay the same gift again.
  getCoin = 0;
  UIExtension::DeactivateUI(gameObject());
  links.ui.Open(ScreenId::Title);
  links.ui.InitOpened(ScreenId::Title);
  closing = false;
}
