#pragma once
// The online start-up that runs when the ad mediation service reports itself initialised, in
// this order (the ad manager then sets up its own units):
//   "notifications"     the local-notification set-up
//   "pushAndAnalytics"  push messaging and analytics
//   "login"             the backend's login decision (BackendManager::CheckLoginType)
//   "nativeAds"         the native-ad places (NativeAdManager::Init)
// Nothing of it begins before the service is initialised.
#include <vector>

#include "outreach/AdManager.h"

namespace engine {
class Scene;
}

namespace app {

class StartUp;

std::vector<AdManager::StartUpStep> OnlineStartUpSteps(engine::Scene& scene, StartUp& startUp);

// The first two steps' slots: empty until their managers are part of the scene.
void NotificationSetUp(engine::Scene& scene);
void PushAndAnalyticsStartUp(engine::Scene& scene);

}  // namespace app
