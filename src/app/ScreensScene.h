#pragma once
// The screens' part of the scene: the screen stack with its references, the saved-game keeper,
// the ad manager, the game controller's side for the screens, every screen of a game (each by its
// own builder), and the bindings of the Back key and of the links between screens.
class BackendManager;
class GameDataManager;
class GameManager;
class GameProgressManager;
class GameScreens;

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace app {

// What the screens' part hands on to the controller's wiring.
struct ScreensParts {
  GameScreens& screens;
  GameProgressManager& progress;
};

// Runs after BuildBoardScene (it needs the game controller and the HUD object "GameUI").
// The screens' coin labels follow `data`'s wallet; the screens that spend coins are handed
// `data` and `backend`.
ScreensParts BuildScreensScene(engine::Scene& scene, engine::GameObject* canvas, GameManager& game,
                               GameDataManager& data, BackendManager& backend);

}  // namespace app
