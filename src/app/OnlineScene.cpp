/*
 * Chooses the backend and the platform sign-in from the app's options, hands both to the
 * BackendManager and wires the online views to the screens. What is created here is kept in
 * OnlineParts, owned through the scene's registry, while objects supplied in the options are
 * passed on without being owned. With no backend the manager gets null, but the sign-in and the
 * views are still set up.
 */
#include "app/OnlineScene.h"

#include <memory>

#include "app/App.h"
#include "app/EmbeddedTransport.h"
#include "app/OnlineViews.h"
#include "app/ScreensScene.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpTransport.h"
#include "platform/signin/LocalPlatformSignIn.h"
#include "screens/GameUI.h"
#include "screens/ResultUI.h"
#include "screens/TitleUI.h"
#include "screens/online/LoginUI.h"
#include "screens/online/RankUI.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "screens/outreach/NoticeUI.h"

namespace app {

namespace {

// What the app made for this scene; it ends with the scene (the transport's worker stops first).
struct OnlineParts {
  std::unique_ptr<engine::signin::LocalPlatformSignIn> signIn;
  std::shared_ptr<engine::BackendTransport> transport;
  std::unique_ptr<engine::BackendClient> client;
  // The client goes before the transport it was built on. The sign-in is destroyed last, after
  // this body, because the client's code callback holds a plain pointer to it.
  ~OnlineParts() {
    client.reset();
    transport.reset();  // its worker finishes the call in hand first
  }
};

// The service's folder inside the game's data folder.
std::string EmbeddedFolder(const AppOptions& options) { return options.dataDir + "/server"; }

// The first match decides: a supplied backend, then offline, then a server address, then the
// in-process service in the data folder. Null means playing offline.
engine::BackendService* MakeService(engine::Scene& scene, const AppOptions& options, OnlineParts& parts) {
  if (options.backend) return options.backend;
  if (options.offline) return nullptr;
  if (!options.serverUrl.empty()) {
    // A malformed address ends in offline play; it does not fall through to the in-process
    // service.
    if (!engine::HttpTransport::ParseBaseUrl(options.serverUrl, nullptr)) {
      engine::Log::Write("Online: the server address is not http://HOST:PORT; playing offline");
      return nullptr;
    }
    parts.transport = std::make_shared<engine::HttpTransport>(options.serverUrl);
  } else if (!options.dataDir.empty()) {
    const std::string key = EmbeddedTransport::LoadOrMakeKey(EmbeddedFolder(options));
    if (!key.empty()) parts.transport = std::make_shared<EmbeddedTransport>(EmbeddedFolder(options), key, options.roundChecker);
  }
  // Reached without a transport when there is neither an address nor a data folder, or when the
  // key could not be read or made.
  if (!parts.transport) return nullptr;
  parts.client = std::make_unique<engine::BackendClient>(parts.transport);
  (void)scene;
  return parts.client.get();
}

// A supplied sign-in wins. Otherwise a local one is made even when there is no backend.
engine::signin::PlatformSignIn* MakeSignIn(const AppOptions& options, OnlineParts& parts) {
  if (options.signIn) return options.signIn;
  std::string key = options.platformKey;
  // Uses the same key file as the in-process service, so the codes signed here can be verified
  // there. With a server address and no key given, the key stays empty.
  if (key.empty() && options.serverUrl.empty() && !options.dataDir.empty())
    key = EmbeddedTransport::LoadOrMakeKey(EmbeddedFolder(options));
  const std::filesystem::path folder =
      options.platformDir.empty() ? engine::signin::LocalPlatformSignIn::DefaultFolder()
                                  : std::filesystem::path(options.platformDir);
  parts.signIn = std::make_unique<engine::signin::LocalPlatformSignIn>(folder, key);
  return parts.signIn.get();
}

}  // namespace

// Makes the same choice of backend for callers that need no sign-in or views.
engine::BackendService* BuildBackendService(engine::Scene& scene, const AppOptions& options) {
  return MakeService(scene, options, scene.registry().Own<OnlineParts>());
}

void BuildOnline(engine::Scene& scene, const AppOptions& options, BackendManager& manager, StartUp& startUp,
                 const ScreensParts& screens) {
  OnlineParts& parts = scene.registry().Own<OnlineParts>();
  manager.backend = MakeService(scene, options, parts);
  manager.signIn = MakeSignIn(options, parts);
  // Applies only to a client built here; a backend supplied in the options gets no callback.
  if (parts.client && manager.signIn) {
    engine::signin::PlatformSignIn* signIn = manager.signIn;
    // Asked on the backend's worker only after a platform login, while the scene runs.
    parts.client->SetFreshPlatformCode([signIn]() -> std::optional<std::string> {
      std::string code = signIn->ServerAuthCode();
      // The sign-in reports failure as an empty string; the client is told there is no code rather
      // than handed an empty one.
      if (code.empty()) return std::nullopt;
      return code;
    });
  }
  // The braces fill the argument by position, so this order must match the fields of the type that
  // Wire takes.
  scene.CreateObject("Online")->AddComponent<OnlineViews>()->Wire(
      {screens.ui, startUp, screens.Screen<TitleUI>(ScreenId::Title), screens.Screen<ResultUI>(ScreenId::Result),
       screens.Screen<GameUI>(ScreenId::Game), screens.Screen<RankUI>(ScreenId::Rank),
       screens.Screen<LoginUI>(ScreenId::Login), screens.Screen<NoticeUI>(ScreenId::Notice),
       screens.Screen<TournamentUI>(ScreenId::Tournament), screens.Screen<TournamentRewardUI>(ScreenId::TournamentReward)});
}

}  // namespace app
