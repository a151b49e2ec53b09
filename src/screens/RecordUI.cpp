/*
 * Shows the player's rank, coins, best score and play records, and on closing works out from the
 * screen stack where to return. The labels are written once per Init from the wired links, so
 * later changes show only after another Init.
 */
#include "screens/RecordUI.h"

#include <string>

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/RankText.h"
#include "outreach/Share.h"
#include "platform/GameObject.h"
#include "screens/ScreenParts.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

namespace {

constexpr engine::Vec2 kPopupPosition{0, -27};
constexpr engine::Vec2 kPopupSize{540, 550};

}  // namespace

RecordUI::~RecordUI() = default;

void RecordUI::Init() {
  if (popupRectTran) {
    popupRectTran->SetAnchoredPosition(kPopupPosition);
    popupRectTran->SetSizeDelta(kPopupSize);
  }
  ScreenParts::Show(rankObj, true);
  ScreenParts::SetLabel(rankTxt, GetRankText(Links().backend.myRank));
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::SetLabel(bestScoreTxt, Links().BestScore());
  const RecordData& records = Links().data.recordData;
  ScreenParts::SetLabel(playTxt, records.play);
  // The records need an entry for each label; entry 0 counts merges to 1024, entry 1 those to
  // 2048.
  for (size_t k = 0; k < collectionTxt.size(); ++k) ScreenParts::SetLabel(collectionTxt[k], records.collection[k]);
}

void RecordUI::ShareBtn() { scene().Get<Share>().ShareText(); }

void RecordUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  UIManager& ui = Links().ui;
  // Read after this screen is deactivated, so that it names the screen beneath. Any other name,
  // such as the result screen's, needs no action because that screen is still open.
  const std::string top = ui.Peek();
  if (top == UIManager::kGameUI) {
    ui.Open(ScreenId::Continue);
  } else if (top.empty()) {
    // Opened from the title screen, which closed for it; it comes back without Init.
    ui.Open(ScreenId::Title);
    if (TitleUI* title = scene().Find<TitleUI>()) title->SetTitleUIActivate(true);
  }
}
