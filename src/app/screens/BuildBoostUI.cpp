/*
 * Builds the pop-up shown before a game, where the player can pay coins or watch an ad for a look
 * at the next block, or just start. The component is added before the layout, because the tick
 * reads its checkSize and the button lambdas capture its pointer. The builder then stores the
 * panel, the tick and both offer buttons in it.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/BoostUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

engine::GameObject* BuildBoostUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kBoostUI);
  auto* ui = o->AddComponent<BoostUI>();
  GameObject* panel = Popup(o, "boostTitle", {0, 0}, {600, 700});
  ui->panel = panel;

  // Its own two lines, shrunk to fit: never a lone word on a third.
  Caption(panel, "Info", "boostInfo", {0, 236}, {540, 96}, 28, Color::Hex(colors::kInk))->wordWrap = false;
  // The offer: the launcher's next block, still a mystery, in a lit well.
  GameObject* well = Make(panel, "Preview", {0, 90}, {300, 190});
  Picture(well, "panel/small", Color::Hex(colors::kInset));
  GameObject* next = Make(well, "Next", {0, 0}, {170, 148});
  Picture(next, engine::sprites::kGhostCell, Color::Hex(0x8E9BC4));
  Label(next, "Question", {0, 2}, {120, 110}, 84, Color::White(), 2)->SetText("?");
  // The tick takes its size from the component instead of a number here, and is built hidden
  // because nothing has been taken yet.
  GameObject* check = Make(well, "Check", {90, 50}, ui->checkSize);
  Picture(check, engine::sprites::Icon("check"));
  check->SetActive(false);
  ui->check = check;
  ui->checkRectTran = &check->transform();

  engine::Button* coin = ButtonNode(panel, "Coin", "button/yellow", {-146, -80}, buttons::kPair, "BoostUI.Coin",
                                    [ui] { ui->Coin(); });
  // Written from kPreviewPrice, so a changed price shows here without an edit to the layout.
  CoinAmount(coin->gameObject(), "Price", {14, 3}, 56, 40, Color::Hex(colors::kInk))->text =
      std::to_string(BoostUI::kPreviewPrice);
  ui->coin = coin->gameObject();
  ui->ad = CaptionButton(panel, "Ad", "button/purple", {146, -80}, buttons::kPair, "watchAd", "BoostUI.Ad",
                         [ui] { ui->Ad(); }, "ad")
               ->gameObject();
  CaptionButton(panel, "Play", "button/green", {0, -240}, buttons::kPrimary, "start", "BoostUI.Play", [ui] { ui->Play(); },
                "play_round");
  return o;
}

}  // namespace app
