#pragma once
// Placeholder until the audio sources land.
namespace engine {
class AudioSystem {
 public:
  void Update(float dt) {}
};
}  // namespace engine
