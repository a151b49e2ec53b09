#include "app/OnlineStartUp.h"

#include "app/StartUp.h"
#include "online/BackendManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/Scene.h"

namespace app {

void NotificationSetUp(engine::Scene&) {}

void PushAndAnalyticsStartUp(engine::Scene&) {}

std::vector<AdManager::StartUpStep> OnlineStartUpSteps(engine::Scene& scene, StartUp& startUp) {
  engine::Scene* s = &scene;
  StartUp* up = &startUp;
  return {
      {"notifications", [s] { NotificationSetUp(*s); }},
      {"pushAndAnalytics", [s] { PushAndAnalyticsStartUp(*s); }},
      {"login", [s, up] { up->Login(); }},
      {"nativeAds", [s] {
         if (NativeAdManager* native = s->Find<NativeAdManager>()) native->Init();
       }},
  };
}

}  // namespace app
