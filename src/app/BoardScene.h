#pragma once
// The board's part of the scene: pool, board and cells, container, walls, ceiling, dead line,
// launcher, templates, the plain score display and the game controller.
namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace app {

void BuildBoardScene(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace app
