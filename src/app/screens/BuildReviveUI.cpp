/*
 * Constructs the pop-up that offers to continue a lost game, for coins or for watching an ad, with
 * giving up as the quiet third choice. Score, best score and coins are shown above the offers.
 * ReviveUI holds the texts and the ad button, and its methods answer the presses.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/ReviveUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

engine::GameObject* BuildReviveUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kReviveUI);
  auto* ui = o->AddComponent<ReviveUI>();
  GameObject* panel = Popup(o, "revive", {0, 0}, {580, 860});
  const Color ink = Color::Hex(colors::kInk);

  PictureNode(panel, "Heart", engine::sprites::Icon("heart"), {0, 290}, {110, 100});
  engine::Text* info = Caption(panel, "Info", "reviveInfo", {0, 190}, {500, 90}, 28, ink);
  info->wordWrap = false;  // its own two lines
  // The three rows step down by 73: 95, 22 and -51.
  ui->currentScoreTxt = StatRow(panel, "Score", "score", {0, 95}, 480, "star");
  ui->bestScoreTxt = StatRow(panel, "BestScore", "bestScore", {0, 22}, 480, "crown");
  ui->coinTxt = StatRow(panel, "Coin", "coin", {0, -51}, 480, "coin");

  // The two offers are one role: one size, one caption size.
  const Vec2 offer{500, 88};
  engine::Button* coin = CaptionButton(panel, "CoinRevive", "button/green", {0, -160}, offer, "reviveCoin",
                                       "ReviveUI.CoinRevive", [ui] { ui->CoinRevive(); });
  // The caption on the left, the price with its coin on the right.
  engine::GameObject* text = coin->gameObject()->Find("Text");
  // The text was centred by CaptionButton and is moved to make room for the price: it now spans
  // -227 to 103, and the price pill starts at 112. The lookup above depends on CaptionButton
  // naming its caption node "Text".
  text->transform().SetAnchoredPosition({-62, 3});
  text->transform().SetSizeDelta({330, 62});
  GameObject* price = Make(coin->gameObject(), "Price", {174, 3}, {124, 62});
  Picture(price, "panel/pill", Color::Hex(0x0F4A1E, 0.85f));
  ui->reviveCoinTxt = CoinAmount(price, "Amount", {14, 0}, 36, 30, Color::Hex(colors::kGold));
  // The price comes from the component's own field, so the label starts with the value ReviveUI
  // holds. It is read once, while building; a later change needs the text set again.
  ui->reviveCoinTxt->text = std::to_string(ui->reviveCoin);

  ui->adBtn = CaptionButton(panel, "AdRevive", "button/purple", {0, -270}, offer, "reviveAd", "ReviveUI.AdRevive",
                            [ui] { ui->AdRevive(); }, "ad")
                  ->gameObject();
  CaptionButton(panel, "GiveUp", "button/grey", {0, -378}, buttons::kQuiet, "giveUp", "ReviveUI.Exit", [ui] { ui->Exit(); });
  return o;
}

}  // namespace app
