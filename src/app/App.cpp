#include "app/App.h"

#include "app/BoardScene.h"
#include "app/ItemsScene.h"
#include "app/StartUp.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"

namespace app {

void BuildScene(engine::Scene& scene, const AppOptions& options) {
  if (options.seed != 0) scene.random().Seed(options.seed);
  auto* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  // The player data and the backend come first: the board reads item counts and the lesson flag.
  scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  scene.CreateObject("BackendManager")->AddComponent<BackendManager>();
  BuildBoardScene(scene, canvas);
  BuildItemsScene(scene, canvas);
  // Created last, so it starts after every manager has started.
  scene.CreateObject("StartUp")->AddComponent<StartUp>()->startGame = options.startGame;
}

}  // namespace app
