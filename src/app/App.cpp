#include "app/App.h"

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace app {

// Until the game's screens exist: a title on an empty canvas.
void BuildScene(engine::Scene& scene, const AppOptions&) {
  auto* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  auto* title = scene.CreateObject("Title", canvas);
  title->transform().SetSizeDelta({600, 120});
  auto* text = title->AddComponent<engine::Text>();
  text->text = "Vorrel 2048";
  text->fontSize = 72;
}

}  // namespace app
