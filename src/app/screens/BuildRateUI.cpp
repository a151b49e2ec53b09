/*
 * Puts together the pop-up that asks for a rating: a row of stars, a short text, and buttons for
 * rating now or later. The stars are plain pictures without handlers; just the two buttons call
 * into RateUI.
 */
#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "screens/outreach/RateUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

engine::GameObject* BuildRateUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kRateUI);
  auto* ui = o->AddComponent<RateUI>();
  GameObject* panel = Popup(o, "rateTitle", {0, 0}, {600, 560});
  // Centres run from -200 to 200 in steps of 100, so stars 86 wide stand 14 apart.
  for (int i = 0; i < 5; ++i)
    PictureNode(panel, "Star" + std::to_string(i), engine::sprites::Icon("star"), {-200.0f + 100 * i, 150}, {86, 86});
  Caption(panel, "Info", "rateInfo", {0, 30}, {520, 100}, 30, Color::Hex(colors::kInk))->wordWrap = false;
  CaptionButton(panel, "Rate", "button/green", {0, -100}, buttons::kPrimary, "rateNow", "RateUI.Rate", [ui] { ui->Rate(); },
                "star");
  CaptionButton(panel, "Later", "button/grey", {0, -210}, buttons::kQuiet, "later", "RateUI.Exit", [ui] { ui->Exit(); });
  return o;
}

}  // namespace app
