#include "app/screens/Builders.h"

#include "app/Controls.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/GameUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

// The tap-to-continue overlay: a light veil over the board that takes the whole screen's tap.
// The tap is the HUD's, built with the board before the screens.
engine::GameObject* BuildContinueUI(engine::Scene& scene, engine::GameObject* parent, const UIManager& built) {
  GameUI& hud = PartOf<GameUI>(built.Screen(ScreenId::Game));
  engine::GameObject* o = ScreenObject(scene, parent, "ContinueUI");
  Picture(o, "", Color::Hex(0x0B0F24, 0.45f), true);
  BindButton(o, "GameUI.TapContinue", On(hud, &GameUI::TapContinue));
  PictureNode(o, "Hand", engine::sprites::Icon("hand"), {40, -60}, {150, 150});
  GameObject* band = Make(o, "Band", {0, 90}, {620, 110});
  Picture(band, "panel/pill", Color::Hex(colors::kHudPill, 0.9f));
  Caption(band, "Text", "tapToContinue", {0, 2}, {560, 80}, 40, Color::White(), 2);
  return o;
}

}  // namespace app
