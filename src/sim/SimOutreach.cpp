/*
 * Nothing is kept between calls: each one looks its components up in the scene it is given, so it
 * also works on the fresh scene after a restart. A push goes in through the scene's push
 * component, and its effects are read back from the notice screen, the stored notice, the
 * analytics log and the notification store. A missing component gives null or an empty list, not
 * an error.
 */
#include "sim/SimOutreach.h"

#include "online/BackendManager.h"
#include "outreach/PluginManager.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/messaging/BackendPush.h"
#include "platform/messaging/LocalAnalytics.h"
#include "platform/notifications/NotificationStore.h"
#include "platform/ui/Graphic.h"

namespace sim {
namespace {

using nlohmann::json;

// Null when the scene has no "Outreach" object or the object lacks a `T`, so callers check before
// use.
template <class T>
T* OnOutreach(engine::Scene& scene) {
  engine::GameObject* o = scene.FindObject("Outreach");
  return o ? o->GetComponent<T>() : nullptr;
}

json Notices(const std::vector<engine::NotificationStore::Notice>& notices) {
  json list = json::array();
  for (const auto& n : notices)
    list.push_back({{"channel", n.channel}, {"text", n.notification.text}, {"at", n.notification.fireTime}});
  return list;
}

}  // namespace

void DeliverPush(engine::Scene& scene, const std::vector<std::pair<std::string, std::string>>& data) {
  engine::BackendPush* push = OnOutreach<engine::BackendPush>(scene);
  if (!push) return;
  push->Deliver(engine::PushData(data.begin(), data.end()));
}

void OutreachOutput(engine::Scene& scene, json& out) {
  const NoticeUI* notice = scene.Find<NoticeUI>();
  // A notice screen that is built but closed counts as none.
  if (notice && notice->gameObject()->activeSelf())
    out["notice"] = {{"message", notice->messageText ? notice->messageText->text : ""}, {"coin", notice->getCoin}};
  else
    out["notice"] = nullptr;
  out["pending"] = {{"type", BackendManager::PushType()},
                    {"version", BackendManager::PushVersion()},
                    {"message", BackendManager::PushMessage()},
                    {"coin", BackendManager::PushCoin()}};
  json analytics = json::array();
  // Only LocalAnalytics keeps lines that can be read back; with any other service, or none, the
  // list stays empty.
  if (const PluginManager* plugins = scene.Find<PluginManager>())
    if (const auto* local = dynamic_cast<const engine::LocalAnalytics*>(plugins->eventAnalytics))
      for (const json& line : local->events().lines())
        analytics.push_back({{"event", line.value("event", "")}, {"params", line.value("params", json::object())}});
  out["analytics"] = analytics;
  // Stays null without a store, which tells that case from a store whose lists are empty.
  json notifications = nullptr;
  if (const auto* store = OnOutreach<engine::NotificationStore>(scene)) {
    json channels = json::array();
    for (const auto& c : store->channels()) channels.push_back(c.id);
    notifications = {{"channels", channels},
                     {"scheduled", Notices(store->scheduled())},
                     {"displayed", Notices(store->displayed())}};
  }
  out["notifications"] = notifications;
}

}  // namespace sim
