#pragma once
// Placeholder until the physics queries land.
namespace engine {
class Scene;
class Physics2D {
 public:
  void Step(Scene& scene, float dt) {}
};
}  // namespace engine
