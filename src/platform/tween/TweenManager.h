#pragma once
// Placeholder until the tweening library lands.
namespace engine {
class TweenManager {
 public:
  void Update(float dt) {}
};
}  // namespace engine
