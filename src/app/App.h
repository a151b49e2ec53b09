#pragma once
// Builds the game's scene: every object, its place and its references, like a scene file.
#include <cstdint>
#include <string>

namespace engine {
class Scene;
class Vibration;
}

namespace app {

struct AppOptions {
  std::string dataDir;     // player data folder (preferences)
  std::string language;    // "en", "ko", or empty for the device's
  uint64_t seed = 0;       // 0: the random source keeps its fixed seed (the front end picks one)
  bool startGame = true;   // end the start-up (intro cover off, then the title or the tutorial)
  engine::Vibration* vibration = nullptr;  // the device's (the front end's), kept by the caller
};

// Creates every object and component of the game in `scene` (not booted yet).
void BuildScene(engine::Scene& scene, const AppOptions& options);

}  // namespace app
