/*
 * Registers one callback with the wallet that passes each change of the counts to the screens
 * present.
 */
#include "app/CoinLabels.h"

#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/ItemShopUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/ScreenParts.h"
#include "screens/TitleUI.h"
#include "screens/online/TournamentUI.h"

void CoinLabels::Follow(Wallet& wallet, const Screens& screens) {
  // The pointers are captured by value because the callback outlives this call; OnDestroy must
  // stop it before the screens go.
  m_Following = wallet.Follow([s = screens](const Wallet::Counts& now) {
    if (s.hud) s.hud->CoinTxtUpdate();
    if (s.title) s.title->RefreshCoinTxt();
    if (s.coinShop) ScreenParts::SetLabel(s.coinShop->coinTxt, now.coins);
    if (s.revive) s.revive->CoinReset();
    if (s.result) ScreenParts::SetLabel(s.result->coinTxt, now.coins);
    if (s.record) ScreenParts::SetLabel(s.record->coinTxt, now.coins);
    if (s.itemShop) ScreenParts::SetLabel(s.itemShop->coinTxt, now.coins);
    if (s.tournament) s.tournament->CoinUpdate();
  });
}
