/*
 * Lists the start-up steps as closures to be run later; they hold plain pointers to the scene and
 * the start-up, so both must outlive the list.
 */
#include "app/OnlineStartUp.h"

#include "app/OutreachScene.h"
#include "app/StartUp.h"
#include "online/BackendManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/Scene.h"

namespace app {

std::vector<AdManager::StartUpStep> OnlineStartUpSteps(engine::Scene& scene, StartUp& startUp) {
  engine::Scene* s = &scene;
  StartUp* up = &startUp;
  return {
      {"notifications", [s] { InitNotifications(*s); }},
      {"pushAndAnalytics", [s] { InitPushAndAnalytics(*s); }},
      {"login", [s, up] { up->Login(); }},
      {"nativeAds", [s] {
         if (NativeAdManager* native = s->Find<NativeAdManager>()) native->Init();
       }},
  };
}

}  // namespace app
