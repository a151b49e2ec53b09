#pragma once
// The push service of a desktop: the game backend holds the campaigns and this component asks it
// for them. The device token is 32 random bytes in hex, made here once and kept in the data folder
// ("push-token") until deleted; the backend learns it when the game registers it for the
// account. While automatic registration is on and a token exists, the component asks the
// backend's push route every kPollSeconds of game time once `ready` says the game is signed in,
// one request at a time, and hands each
// message to onMessageReceived on the main thread. Errors (not signed in yet, the token not yet
// registered to this account, no answer) are ignored: the next poll asks again.
// Without a backend the dependency check reports kUnavailableOther and nothing is polled.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/messaging/PushMessaging.h"

namespace engine {

class BackendService;

class BackendPush : public Component, public PushMessaging {
 public:
  static constexpr float kPollSeconds = 5;
  static constexpr const char* kTokenFile = "push-token";

  BackendService* backend = nullptr;  // set in the scene
  // Whether the game is signed in (set in the scene): no poll before. Unset: always.
  std::function<bool()> ready;
  std::filesystem::path dataDir;      // empty: the token lives in memory only

  void CheckAndFixDependencies(std::function<void(int status)> done) override;
  void SetAutoInitEnabled(bool enabled) override;
  bool AutoInitEnabled() const override { return m_AutoInit; }
  void DeleteToken() override;
  void Update() override;

  // A message as the service delivers it (the poll's replies; the simulator's pushes).
  void Deliver(const PushData& data);
  const std::string& token() const { return m_Token; }
  int polls() const { return m_Polls; }

 private:
  std::string LoadOrMakeToken();
  void Poll();

  bool m_AutoInit = false;
  bool m_InFlight = false;
  double m_NextPoll = 0;
  int m_Polls = 0;
  std::string m_Token;
};

}  // namespace engine
