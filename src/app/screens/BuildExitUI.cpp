#include "app/screens/Builders.h"

#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/ExitUI.h"
#include "screens/UIManager.h"

namespace app {

using engine::Color;
using namespace kit;

// The quit confirmation. Back on the title moves the native-ad panel (its house panels until an
// ad arrives) into it at (0, 148), so the question and the buttons sit in the lower half of the
// panel.
engine::GameObject* BuildExitUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kExitUI);
  auto* ui = o->AddComponent<ExitUI>();
  AddMenuBackground(o);
  GameObject* panel = Popup(o, "exitTitle", {0, 40}, {600, 720});
  Caption(panel, "Info", "exitInfo", {0, -100}, {540, 90}, 30, Color::Hex(colors::kInk))->autoSize = false;
  CaptionButton(panel, "Stay", "button/green", {-146, -240}, buttons::kPair, "cancel", "ExitUI.Stay", [ui] { ui->Stay(); });
  CaptionButton(panel, "Quit", "button/red", {146, -240}, buttons::kPair, "quit", "ExitUI.Exit", [ui] { ui->Exit(); });
  return o;
}

}  // namespace app
