#include "app/OnlineScene.h"

#include <memory>

#include "app/App.h"
#include "app/OnlineViews.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpTransport.h"
#include "screens/MenuLinks.h"
#include "screens/ScreenLinks.h"

namespace app {

namespace {

// What the app made for this scene; it ends with the scene (the transport's worker stops first).
struct OnlineParts {
  std::shared_ptr<engine::BackendTransport> transport;
  std::unique_ptr<engine::BackendClient> client;
};

engine::BackendService* MakeService(engine::Scene& scene, const AppOptions& options) {
  if (options.backend) return options.backend;
  if (options.offline) return nullptr;
  OnlineParts& parts = scene.registry().Own<OnlineParts>();
  if (!options.serverUrl.empty()) {
    if (!engine::HttpTransport::ParseBaseUrl(options.serverUrl, nullptr)) {
      engine::Log::Write("Online: the server address is not http://HOST:PORT; playing offline");
      return nullptr;
    }
    parts.transport = std::make_shared<engine::HttpTransport>(options.serverUrl);
  }
  if (!parts.transport) return nullptr;
  parts.client = std::make_unique<engine::BackendClient>(parts.transport);
  return parts.client.get();
}

}  // namespace

void BuildOnline(engine::Scene& scene, const AppOptions& options, BackendManager& manager, StartUp& startUp) {
  manager.backend = MakeService(scene, options);
  manager.signIn = options.signIn;
  auto* views = scene.CreateObject("Online")->AddComponent<OnlineViews>();
  views->startUp = &startUp;

  MenuLinks& menu = MenuLinks::Of(scene);
  menu.linkGameServices = [&manager] { manager.LinkGameServices(); };
  menu.linkOffered = [&manager] { return manager.loginType == LoginType::Guest; };
  ScreenLinks::Of(scene).backendGetMyRank = [&manager] { manager.GetMyRank(); };
}

}  // namespace app
