#pragma once
// The screens' coin labels follow the wallet: a change of the coins, whoever made it, rewrites
// every coin label at once, so no screen shows a count older than another's (the HUD keeps back
// the coins still flying to its counter, see GameUI::CoinsFlying). The app hands it the wallet
// and the screens it builds; a screen the scene lacks is left out.
#include "data/Wallet.h"
#include "platform/Component.h"

class CoinShopUI;
class GameUI;
class ItemShopUI;
class RecordUI;
class ResultUI;
class ReviveUI;
class TitleUI;
class TournamentUI;

class CoinLabels : public engine::Component {
 public:
  struct Screens {
    GameUI* hud = nullptr;
    TitleUI* title = nullptr;
    CoinShopUI* coinShop = nullptr;
    ReviveUI* revive = nullptr;
    ResultUI* result = nullptr;
    RecordUI* record = nullptr;
    ItemShopUI* itemShop = nullptr;
    TournamentUI* tournament = nullptr;
  };

  void Follow(Wallet& wallet, const Screens& screens);
  void OnDestroy() override { m_Following.Stop(); }

 private:
  Wallet::Following m_Following;
};
