#pragma once
// The online start-up that runs when the ad mediation service reports itself initialised, in
// this order (the ad manager then sets up its own units):
//   "notifications"     the local-notification set-up (InitNotifications, OutreachScene.h)
//   "pushAndAnalytics"  push messaging and analytics (InitPushAndAnalytics)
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

}  // namespace app
