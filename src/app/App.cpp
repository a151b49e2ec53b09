#include "app/App.h"

#include "app/BoardScene.h"
#include "app/StartUp.h"
#include "platform/Scene.h"

namespace app {

void BuildScene(engine::Scene& scene, const AppOptions& options) {
  if (options.seed != 0) scene.random().Seed(options.seed);
  auto* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  BuildBoardScene(scene, canvas);
  // Created last, so it starts after every manager has started.
  scene.CreateObject("StartUp")->AddComponent<StartUp>()->startGame = options.startGame;
}

}  // namespace app
