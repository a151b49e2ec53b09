#pragma once
// The online part of the scene: the backend service the manager talks through (the caller's, an
// HTTP client to a vorrel-server, or the service in-process on the data folder), the platform
// sign-in, the screens' views of the backend and the links the screens call it by.
namespace engine {
class BackendService;
class Scene;
}
class BackendManager;

namespace app {

struct AppOptions;
class StartUp;
struct ScreensParts;

// After the screens and the start-up component exist.
void BuildOnline(engine::Scene& scene, const AppOptions& options, BackendManager& manager, StartUp& startUp,
                 const ScreensParts& screens);
// Only the backend service `options` name (null: none), kept by `scene`.
engine::BackendService* BuildBackendService(engine::Scene& scene, const AppOptions& options);

}  // namespace app
