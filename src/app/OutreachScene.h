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
class NotificationManager;
class PluginManager;

namespace app {

// The managers the start-up initialises (OnlineStartUp.h), not awake yet.
struct OutreachParts {
  PluginManager& plugins;
  NotificationManager& notifications;
};

OutreachParts BuildOutreach(engine::Scene& scene, const std::string& dataDir, BackendManager& backend);

}  // namespace app
