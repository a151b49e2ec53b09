/*
 * Lists, in order, the start-up steps as named callbacks; making the list runs none of them. The
 * lambdas refer to the managers themselves, not to `outreach`, which may go once this returns,
 * while the four captured parts must outlive the list.
 */
#include "app/OnlineStartUp.h"

#include "app/OutreachScene.h"
#include "app/StartUp.h"
#include "outreach/NativeAdManager.h"
#include "outreach/NotificationManager.h"
#include "outreach/PluginManager.h"

namespace app {

std::vector<AdManager::StartUpStep> OnlineStartUpSteps(const OutreachParts& outreach, StartUp& startUp,
                                                       NativeAdManager& native) {
  NotificationManager& notifications = outreach.notifications;
  PluginManager& plugins = outreach.plugins;
  return {
      {"notifications", [&notifications] { notifications.Co_Init(); }},
      {"pushAndAnalytics", [&plugins] { plugins.InitPlugin(); }},
      {"login", [&startUp] { startUp.Login(); }},
      {"nativeAds", [&native] { native.Init(); }},
  };
}

}  // namespace app
