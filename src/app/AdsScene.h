#pragma once
// The ad services of the scene: the house mediation and native-ad service (AppOptions::ads),
// the ad log in the data folder, the native-ad manager and its three places, the ad layer drawn
// above the screens, and the online start-up chain that the service's initialisation runs.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

struct AppOptions;
class StartUp;
struct ScreensParts;
struct OutreachParts;

// After the screens, the outreach managers and the start-up component exist.
void BuildAds(engine::Scene& scene, engine::GameObject* canvas, const AppOptions& options, StartUp& startUp,
              const ScreensParts& screens, const OutreachParts& outreach);

}  // namespace app
