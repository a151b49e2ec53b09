#pragma once
// The items' and the lesson's part of the scene: the hammer's swing view, the item screens'
// hand-over point, and the lesson overlay (target markers, skip button, info panel, praise).
// Built after the board (it fills the game controller's lesson fields).
class GameManager;

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace app {

void BuildItemsScene(engine::Scene& scene, engine::GameObject* canvas, GameManager& game);

}  // namespace app
