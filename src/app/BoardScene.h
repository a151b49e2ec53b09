#pragma once
// The board's part of the scene: pool, board and cells, container, walls, ceiling, dead line,
// launcher, templates, the plain score display and the game controller.
class GameManager;

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace app {

// Gives the game controller it built (not awake yet), for the builder to hand on.
GameManager& BuildBoardScene(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace app
