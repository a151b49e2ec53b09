#pragma once
// The online start-up that runs when the ad mediation service reports itself initialised, in
// this order (the ad manager then sets up its own units):
//   "notifications"     the local-notification set-up (NotificationManager::Co_Init)
//   "pushAndAnalytics"  push messaging and analytics (PluginManager::InitPlugin)
//   "login"             the backend's login decision (BackendManager::CheckLoginType)
//   "nativeAds"         the native-ad places (NativeAdManager::Init)
// Nothing of it begins before the service is initialised.
#include <vector>

#include "outreach/AdManager.h"

class NativeAdManager;

namespace app {

class StartUp;
struct OutreachParts;

// The steps keep references to the parts: they run while the scene that holds them runs.
std::vector<AdManager::StartUpStep> OnlineStartUpSteps(const OutreachParts& outreach, StartUp& startUp,
                                                       NativeAdManager& native);

}  // namespace app
