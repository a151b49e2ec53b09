#pragma once
// The items' and the lesson's part of the scene: the hammer's swing view, the item screens'
// hand-over point, and the lesson overlay (target markers, skip button, info panel, praise).
// Built after the board (it places the game controller's lesson).
namespace engine {
class Scene;
class GameObject;
}  // namespace engine
class GameManager;
class HammerSwing;
class ItemScreens;

namespace app {

// What the items' part hands on to the controller's wiring.
struct ItemsParts {
  ItemScreens& items;
  HammerSwing& hammer;
};

ItemsParts BuildItemsScene(engine::Scene& scene, engine::GameObject* canvas, GameManager& game);

}  // namespace app
