#pragma once
// Placeholder until the UI event system lands.
namespace engine {
class Scene;
class EventSystem {
 public:
  void Process(Scene& scene) {}
};
}  // namespace engine
