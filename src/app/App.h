#pragma once
// Builds the game's scene: every object, its place and its references, like a scene file.
#include <cstdint>
#include <string>

#include "platform/ads/HouseMediation.h"

namespace engine {
class BackendService;
class Scene;
class Vibration;
namespace signin {
class PlatformSignIn;
}
}

namespace vorrel::server {
class RoundChecker;
}

namespace app {

struct AppOptions {
  std::string dataDir;     // player data folder (preferences)
  std::string language;    // "en", "ko", or empty for the device's
  uint64_t seed = 0;       // 0: the random source keeps its fixed seed (the front end picks one)
  bool startGame = true;   // end the start-up (intro cover off, then the title or the tutorial)
  engine::Vibration* vibration = nullptr;  // the device's (the front end's), kept by the caller
  // The backend: the caller's service (kept by the caller) when set; else HTTP to `serverUrl`
  // ("http://127.0.0.1:8080") when given; else the service in-process on `dataDir`; none when
  // `offline` or without a data folder.
  engine::BackendService* backend = nullptr;
  std::string serverUrl;
  bool offline = false;
  // The replay of tournament rounds for the in-process service, kept by the program (it links the
  // headless game, which this layer cannot reach); the service then verifies rounds and totals
  // as a server does. Without one it takes totals as sent (tests that set up boards by hand).
  vorrel::server::RoundChecker* roundChecker = nullptr;
  // The platform sign-in, kept by the caller; else the local platform account in
  // `platformDir` (default $XDG_CONFIG_HOME/vorrel-platform) signing with `platformKey` (for the
  // in-process service: the key in its folder).
  engine::signin::PlatformSignIn* signIn = nullptr;
  // The house ad services. By default they initialise at once and fill nothing: no ad is ever
  // ready and every native place keeps its house panels. The front end and vorrel-sim's "ads"
  // set their own.
  engine::ads::HouseAdSettings ads = NoFill();
  static engine::ads::HouseAdSettings NoFill() {
    engine::ads::HouseAdSettings quiet;
    quiet.initSeconds = 0;
    quiet.fill = 0;
    return quiet;
  }
  std::string platformDir;
  std::string platformKey;
};

// Creates every object and component of the game in `scene` (not booted yet).
void BuildScene(engine::Scene& scene, const AppOptions& options);

}  // namespace app
