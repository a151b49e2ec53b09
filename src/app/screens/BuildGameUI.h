#pragma once
// The scene part of the "GameUI" screen: its objects, layout, pictures, localised captions, the
// component with every reference set, and the buttons bound to their handlers.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Shooter;

namespace app {

// Returns the screen's object under `parent` (inactive until opened through UIExtension).
engine::GameObject* BuildGameUI(engine::Scene& scene, engine::GameObject* parent);

}  // namespace app

namespace app {

// Moves the launcher's next-block picture into the HUD's preview slot (`hud` is the object
// BuildGameUI returned) and makes it the HUD's `nextBlock`.
void AttachNextBlock(engine::GameObject* hud, Shooter* shooter);

}  // namespace app
