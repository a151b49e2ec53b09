#pragma once
// The screens' part of the scene: the screen stack with its references, the saved-game keeper,
// the ad manager, the game controller's side for the screens, every screen of a game (each by its
// own builder), and the bindings of the Back key and of the links between screens.
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "screens/UIManager.h"

class AdManager;
class BackendManager;
class GameDataManager;
class GameManager;
class GameProgressManager;
class GameScreens;
class GameSettingManager;
class SequenceManager;
class UIManager;

namespace engine {
class Scene;
}  // namespace engine

namespace app {

// Runs after BuildBoardScene, which built the controller `game` and the HUD object "GameUI".
// What the screens' part built that the later parts are handed (none of it awake yet).
struct ScreensParts {
  UIManager& ui;
  AdManager& ads;
  GameScreens& screens;  // what the board asks of the screens
  GameProgressManager& progress;

  // The component T of the screen `id`; a stack built without it is a wiring fault.
  template <class T>
  T& Screen(ScreenId id) const {
    engine::GameObject* screen = ui.Screen(id);
    T* part = screen ? screen->GetComponent<T>() : nullptr;
    if (!part) engine::Registry::Fault("the screen stack has no " + engine::Registry::Name<T>());
    return *part;
  }
};

// The screens' coin labels follow `data`'s wallet and the HUD's score labels its score; the
// screens are handed the managers (see WireScreens) and the HUD and the controller's sides for
// the screens are handed the controller.
ScreensParts BuildScreensScene(engine::Scene& scene, engine::GameObject* canvas, GameManager& game,
                               GameDataManager& data, BackendManager& backend, GameSettingManager& settings,
                               SequenceManager& sequences);

// Hands each built screen of `ui` the stack, the managers and the other screens it works with.
// Components join the scene's registry only when they wake, so the screens cannot look these up
// while the scene is built. A screen the scene lacks is skipped.
void WireScreens(UIManager& ui, GameDataManager& data, BackendManager& backend, GameSettingManager& settings,
                 SequenceManager& sequences);

}  // namespace app
