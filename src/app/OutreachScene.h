#pragma once
// The push, analytics and local-notification part of the scene: the managers (PluginManager,
// NotificationManager) and the services they talk to, here the desktop's stand-ins (the push
// service polling the game backend, analytics written as JSON lines and notifications kept in
// the data folder; memory only without one).
#include <string>

namespace engine {
class BackendService;
class Scene;
}  // namespace engine
class BackendManager;

namespace app {

void BuildOutreach(engine::Scene& scene, const std::string& dataDir, BackendManager& backend);

// The start-up's notification and push/analytics steps, in this order (the ad SDK's initialised
// callback runs them, before the login decision).
void InitNotifications(engine::Scene& scene);
void InitPushAndAnalytics(engine::Scene& scene);

}  // namespace app
