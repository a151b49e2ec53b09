#include "app/OutreachScene.h"

#include <memory>

#include "online/BackendManager.h"
#include "outreach/NotificationManager.h"
#include "outreach/PluginManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/messaging/BackendPush.h"
#include "platform/messaging/LocalAnalytics.h"
#include "platform/notifications/NotificationStore.h"

namespace app {
namespace {

// The analytics stand-in lives as long as the scene.
struct AnalyticsPart {
  std::unique_ptr<engine::LocalAnalytics> analytics;
};

}  // namespace

OutreachParts BuildOutreach(engine::Scene& scene, const std::string& dataDir, BackendManager& backend) {
  engine::GameObject* o = scene.CreateObject("Outreach");
  auto* push = o->AddComponent<engine::BackendPush>();
  push->backend = backend.backend;
  push->dataDir = dataDir;
  // Asked before the login has ended, the poll would find no session (and the client would log
  // in a second time to make one); asked before the device's token is registered to the account,
  // it would be refused.
  BackendManager* manager = &backend;
  push->ready = [manager] {
    return manager->EndLogin() && manager->loginState == LoginStates::OnLine && manager->pushRegistered;
  };
  auto* store = o->AddComponent<engine::NotificationStore>();
  store->dataDir = dataDir;
  AnalyticsPart& part = scene.registry().Own<AnalyticsPart>();
  part.analytics = std::make_unique<engine::LocalAnalytics>(dataDir, [&scene] { return scene.clock().UtcNow(); });

  auto* plugins = o->AddComponent<PluginManager>();
  plugins->push = push;
  plugins->eventAnalytics = part.analytics.get();
  plugins->usageAnalytics = part.analytics.get();
  plugins->attribution = part.analytics.get();
  auto* notifications = o->AddComponent<NotificationManager>();
  notifications->notifications = store;

  backend.dropPushToken = [plugins] { plugins->PushTokenUnenable(); };
  backend.pushTokenEnable = [plugins] { plugins->PushTokeEnable(); };
  return {*plugins, *notifications};
}

}  // namespace app
