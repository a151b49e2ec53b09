#pragma once
// The scene part of the "ExitUI" screen: its objects, layout, pictures, localised captions, the
// component with every reference set, and the buttons bound to their handlers.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Returns the screen's object under `parent` (inactive until opened through UIExtension).
engine::GameObject* BuildExitUI(engine::Scene& scene, engine::GameObject* parent);

}  // namespace app
