#pragma once
// Starts the analytics and messaging services (the event-analytics and push-messaging service,
// the usage-analytics SDK, the attribution SDK), hands the device's push token to the backend
// and turns incoming push messages into the pending notice the title screen offers.
//
// Messages: one is taken only while nothing is pending (no stored coins and no stored text) and
// when it carries data. "reward" is stored under the last comeback version taken (rewards may
// repeat); "comeback" only when its version is above the last one taken; any other type, or
// none, clears the pending notice. The keeper of the notice is the scene's PushInbox.
#include <string>

#include "platform/SingleInstance.h"
#include "platform/messaging/PushMessaging.h"

namespace engine {
class Attribution;
class EventAnalytics;
class UsageAnalytics;
}  // namespace engine

class PluginManager : public engine::SingleInstance<PluginManager> {
 public:
  // The usage-analytics SDK's application key: a build setting (ANALYTICS_API_KEY).
  static const char* const ANALYTICS_API_KEY;

  // Set in the scene; a service that is missing is skipped.
  engine::PushMessaging* push = nullptr;
  engine::EventAnalytics* eventAnalytics = nullptr;
  engine::UsageAnalytics* usageAnalytics = nullptr;
  engine::Attribution* attribution = nullptr;
  // Running inside the engine's editor: the attribution SDK is not started.
  bool inEditor = false;

  ~PluginManager() override;

  // Once, when the ad SDK reports that it is initialised.
  void InitPlugin();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::PushData& message);
  void InitPush();
  void PushTokeEnable();
  // Registration off, the token deleted, and the empty token handed to the backend.
  void PushTokenUnenable();
  // "comeback" with "comeback_id" = "V{stored version}_{backend id}".
  void SendLogEventComback();
};
