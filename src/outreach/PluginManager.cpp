/*
 * Connects the messaging and analytics services to the game and decides which push messages become
 * a pending notice. InitPlugin installs the token and message handlers, then starts the dependency
 * check, whose good answer turns registration on through InitPush. The handlers look up the
 * scene's PushInbox at each call and drop the input when there is none. The pending notice and the
 * last version are kept there, so OnMessageReceived judges each message against the inbox's state.
 */
#include "outreach/PluginManager.h"

#include "data/Extentions.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/messaging/Analytics.h"
#include "services/PushInbox.h"

#ifndef VORREL_ANALYTICS_API_KEY
#define VORREL_ANALYTICS_API_KEY ""
#endif

const char* const PluginManager::ANALYTICS_API_KEY = VORREL_ANALYTICS_API_KEY;

namespace {

// A missing key reads as empty text, and the lookup adds nothing to the message.
std::string Member(const engine::PushData& data, const char* key) {
  const auto found = data.find(key);
  return found == data.end() ? std::string() : found->second;
}

}  // namespace

PluginManager::~PluginManager() = default;

void PluginManager::InitPlugin() {
  if (push) {
    // Both handlers are in place before the check starts, because its completion may turn
    // registration on from another thread and a token could then arrive at once.
    push->onTokenReceived = [this](const std::string& token) { OnTokenReceived(token); };
    push->onMessageReceived = [this](const engine::PushData& message) { OnMessageReceived(message); };
    // The completion may come on a worker thread: it touches only the push service (and the
    // log, which takes lines from any thread).
    push->CheckAndFixDependencies([this](int status) {
      if (status == engine::PushMessaging::kAvailable) {
        InitPush();
      } else {
        engine::Log::Detail("PluginManager: could not resolve all push-messaging dependencies: " +
                           std::to_string(status));
      }
    });
  }
  if (usageAnalytics) {
    engine::UsageAnalyticsConfig config;
    config.crashReporting = false;
    config.logging = false;
    config.logLevel = 2;  // verbose
    config.messaging = false;
    config.apiKey = ANALYTICS_API_KEY;
    usageAnalytics->Start(config);
  }
  if (attribution && !inEditor) attribution->Init();
}

void PluginManager::OnTokenReceived(const std::string& token) {
  if (PushInbox* inbox = scene().Find<PushInbox>()) inbox->SetPushToken(token);
}

void PluginManager::OnMessageReceived(const engine::PushData& message) {
  PushInbox* inbox = scene().Find<PushInbox>();
  if (!inbox || message.empty()) return;
  // A gift without text is pending as well: a second message would otherwise replace its coins.
  if (!inbox->StoredPushMessage().empty() || inbox->StoredPushCoin() > 0) return;
  const std::string type = Member(message, "type");
  const int version = Extentions::TryParseInt(Member(message, "version"));
  const std::string text = Member(message, "message");
  const int coin = Extentions::TryParseInt(Member(message, "coin"));
  if (type == "reward") {
    inbox->StorePushType(type);
    // Passing the stored version back leaves the comeback threshold alone: after version 3 and a
    // reward, a comeback 4 is still taken.
    inbox->PushNotificationCoin(inbox->StoredPushVersion(), text, coin);
  } else if (type == "comeback") {
    // With version 3 stored, a repeated 3 or an older 2 stops here, before the type is
    // overwritten.
    if (version <= inbox->StoredPushVersion()) return;
    inbox->StorePushType(type);
    inbox->PushNotificationCoin(version, text, coin);
  } else {
    inbox->ClearPush();
  }
}

void PluginManager::InitPush() {
  if (push) push->SetAutoInitEnabled(true);
}

void PluginManager::PushTokeEnable() {
  if (push) push->SetAutoInitEnabled(true);
}

void PluginManager::PushTokenUnenable() {
  if (push) {
    push->SetAutoInitEnabled(false);
    push->DeleteToken();
  }
  if (PushInbox* inbox = scene().Find<PushInbox>()) inbox->SetPushToken("");
}

void PluginManager::SendLogEventComback() {
  if (!eventAnalytics) return;
  const PushInbox* inbox = scene().Find<PushInbox>();
  // Without an inbox the event is still sent, with the id "V0_".
  const int version = inbox ? inbox->StoredPushVersion() : 0;
  const std::string id = inbox ? inbox->BackendId() : std::string();
  eventAnalytics->LogEvent("comeback", {{"comeback_id", "V" + std::to_string(version) + "_" + id}});
}
