#pragma once
// The item shop: hammers and number changers for coins, and one of each free for a rewarded ad
// every time the shop is opened. Opened from the HUD's item buttons with none of that item left.
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/CoinScreenLinks.h"
#include "screens/CoinsShown.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ItemShopUI : public engine::SingleInstance<ItemShopUI>, public CoinsShown {
 public:
  // Set in the scene.
  engine::Text* coinTxt = nullptr;
  engine::Text* hammerTxt = nullptr;
  engine::Text* numberTxt = nullptr;
  engine::GameObject* freeHammer = nullptr;
  engine::GameObject* freeNumber = nullptr;

  ~ItemShopUI() override;
  // Handed once by the scene builder: the player data whose counts it shows, the economy that
  // sells the items and the stack it opens the coin shop on.
  void Wire(const CoinScreenLinks& links) { m_Links.emplace(links); }

  // The coin prices of 1, 3 and 10 items; 0 for any other count, which is not sold.
  static int HammerPrice(int count);
  static int NumberPrice(int count);

  // Writes the labels and offers both free items again.
  void Init();
  // Writes the labels only (the coin shop closing over this shop).
  void Init2();
  void ShowCoins() override { Init2(); }

  // Buy buttons, bound with the count 1, 3 or 10. Too few coins open the coin shop instead.
  void PurchaseHammer(int count);
  void PurchaseNumber(int count);
  // Free items, each granted only for a rewarded ad watched to the end.
  void PurchaseFreeHammer();
  void PurchaseFreeNumber();
  void FreeHammerEvent();
  void FreeNumberEvent();
  // Opens the coin shop over this shop.
  void Coin();
  // Close and Back: the game waits for a tap to continue.
  void Exit();

 private:
  const CoinScreenLinks& Links() const { return m_Links.value(); }
  void WriteCoin();
  void WriteHammer();
  void WriteNumber();
  // Pays `price` coins for the items, or opens the coin shop when the coins do not reach.
  bool Pay(int price, int hammers, int changers);

  std::optional<CoinScreenLinks> m_Links;
};
