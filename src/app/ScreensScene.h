#pragma once
// The screens' part of the scene: the screen stack with its references, the saved-game keeper,
// the ad manager, the game controller's side for the screens, every screen of a game (each by its
// own builder), and the bindings of the Back key and of the links between screens.
class BackendManager;
class GameDataManager;
class GameSettingManager;
class UIManager;

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace app {

// Runs after BuildBoardScene (it needs the game controller and the HUD object "GameUI").
// The screens' coin labels follow `data`'s wallet; the screens are handed the managers (see
// WireScreens) and the HUD and the controller's sides for the screens are handed the controller.
void BuildScreensScene(engine::Scene& scene, engine::GameObject* canvas, GameDataManager& data,
                       BackendManager& backend, GameSettingManager& settings);

// Hands each built screen of `ui` the stack and the managers it works with, and binds the links
// of `scene` that lead to a screen. Components join the scene's registry only when they wake, so
// the screens cannot look these up while the scene is built. A screen the scene lacks is skipped.
void WireScreens(engine::Scene& scene, UIManager& ui, GameDataManager& data, BackendManager& backend,
                 GameSettingManager& settings);

}  // namespace app
