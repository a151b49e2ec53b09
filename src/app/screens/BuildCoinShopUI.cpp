/*
 * Builds the coin shop: the player's coin total over a scrolling area with one free offer, paid
 * for by watching an ad. The offer and its "collected" card are two objects in the same place, and
 * the component gets a pointer to each so that it can show one or the other. The total and the
 * scroll content are handed over in the same way.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/CoinShopUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

engine::GameObject* BuildCoinShopUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kCoinShopUI);
  auto* ui = o->AddComponent<CoinShopUI>();
  GameObject* panel = MenuPopup(o, {600, 560}, "coinShop", "CoinShopUI.Exit", [ui] { ui->Exit(); });

  GameObject* total = Make(panel, "Total", {0, 172}, {300, 76});
  Picture(total, "panel/pill", Color::Hex(colors::kHudPill));
  ui->coinTxt = CoinAmount(total, "Coin", {10, 0}, 56, 40, Color::Hex(colors::kGold));
  ui->coinTxt->SetText("0");

  // The offers scroll inside the panel; Init puts the content back at its top.
  GameObject* view = Make(panel, "Scroll", {0, -84}, {540, 420});
  // As built, the offer's centre lands at panel y = -84 + 37 = -47. Its height of 300 then reaches
  // up to 103, which stays below the total's lower edge at 134.
  GameObject* content = Make(view, "Content", {0, 37}, {540, 420});
  ui->scrollTrns = &content->transform();

  GameObject* offer = Make(content, "CoinFree", {0, 0}, {520, 300});
  Picture(offer, "panel/small", Color::Hex(colors::kInset));
  PictureNode(offer, "Coins", engine::sprites::Icon("coin"), {-170, 40}, {120, 120});
  // Both cards take the amount from kFreeCoin, so what is promised and what is shown as collected
  // cannot differ.
  Label(offer, "Amount", {-170, -52}, {160, 50}, 40, Color::Hex(colors::kRibbon), 2)->text =
      "+" + std::to_string(CoinShopUI::kFreeCoin);
  Caption(offer, "Info", "freeCoinInfo", {80, 50}, {320, 120}, 30, Color::Hex(colors::kInk))->autoSize = false;
  CaptionButton(offer, "GetCoins", "button/purple", {80, -70}, {300, 90}, "getCoins", "CoinShopUI.PurchaseFreeCoin",
                [ui] { ui->PurchaseFreeCoin(); }, "ad");
  ui->coinFree = offer;

  // In the offer's place once it is taken: what came in, and when the next offer does.
  GameObject* done = Make(content, "Collected", {0, 0}, {520, 300});
  Picture(done, "panel/small", Color::Hex(colors::kInset));
  PictureNode(done, "Coins", engine::sprites::Icon("coin"), {-170, 40}, {120, 120});
  PictureNode(done, "Check", engine::sprites::Icon("check"), {-122, -2}, {60, 60});
  Label(done, "Amount", {-170, -52}, {160, 50}, 40, Color::Hex(colors::kRibbon), 2)->text =
      "+" + std::to_string(CoinShopUI::kFreeCoin);
  Caption(done, "Title", "freeCoinCollected", {80, 62}, {320, 60}, 36, Color::Hex(colors::kInk));
  Caption(done, "Info", "freeCoinNext", {80, -40}, {320, 120}, 26, Color::Hex(colors::kSubtle))->autoSize = false;
  // Starts hidden, since it covers exactly the offer's area: with both active they would be drawn
  // over each other.
  done->SetActive(false);
  ui->coinCollected = done;
  return o;
}

}  // namespace app
