#pragma once
// The coin screen ("CoinShopUI"): the coin total and 100 free coins for a rewarded ad, once per
// opening. Opened over the title screen, the HUD, the item shop, the revive and boost offers and
// the tournament lobby; its opener calls Init right after opening it, and closing it refreshes
// whichever of these is then on top of the screen stack.
#include "platform/SingleInstance.h"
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

  void Init() override;
  void PurchaseFreeCoin();
  void FreeCoinEvent();
  // The close button and the Back key.
  void Exit();
};
