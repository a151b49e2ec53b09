#pragma once
// The board's part of the scene: pool, board and cells, container, walls, ceiling, dead line,
// launcher, templates, the plain score display and the game controller.
namespace engine {
class Scene;
class GameObject;
}  // namespace engine
class GameManager;
class PoolManager;

namespace app {

// What the board's part hands on to the parts built after it.
struct BoardParts {
  GameManager& game;
  PoolManager& pool;
};

// Its parts are wired to the controller; the controller itself is wired once the whole scene is
// built (GameManager::Wire).
BoardParts BuildBoardScene(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace app
