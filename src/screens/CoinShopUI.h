#pragma once
// The coin screen ("CoinShopUI"): the coin total and 100 free coins for a rewarded ad, once per
// opening. Opened over the title screen, the HUD, the item shop, the revive and boost offers and
// the tournament lobby; its opener calls Init right after opening it, and closing it refreshes
// whichever of these is then on top of the screen stack.
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"
#include "screens/CoinsShown.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class CoinShopUI : public engine::SingleInstance<CoinShopUI>, public ScreenInit {
 public:
  static constexpr int kFreeCoin = 100;

  engine::Text* coinTxt = nullptr;
  engine::GameObject* coinFree = nullptr;
  // Shown in the offer's place once this opening's offer is taken (the offer returns with the
  // next opening).
  engine::GameObject* coinCollected = nullptr;
  engine::RectTransform* scrollTrns = nullptr;

  ~CoinShopUI() override;

  // The screens that show coins under the shop and are not always in the scene: the item shop
  // and the tournament lobby (none in a scene that goes without them).
  struct Under {
    CoinsShown* itemShop = nullptr;
    CoinsShown* lobby = nullptr;
  };

  // Handed once by the scene builder; the stack tells Exit which screen to refresh.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }
  void Wire(const CoinScreenLinks& links, Under under) {
    m_Links.emplace(links);
    m_Under = under;
  }

  void Init() override;
  void PurchaseFreeCoin();
  void FreeCoinEvent();
  // The close button and the Back key.
  void Exit();

 private:
  // Stops at once (bad_optional_access) when the builder never wired the screen.
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  std::optional<CoinScreenLinks> m_Links;
  Under m_Under;
};
