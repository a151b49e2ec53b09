/*
 * Keeps the channels and two notice lists in memory and, when dataDir is set, mirrors them to one
 * JSON file. Awake fills the lists from that file; afterwards each change to them ends in Save,
 * which writes everything again, so memory leads and the disk follows. Update throttles
 * DeliverDue, which takes due notices off the scheduled list and passes them to a handler shared
 * by all stores.
 */
#include "platform/notifications/NotificationStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/Files.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr size_t kMaxFile = 1 << 20;

// One handler for the whole process, built on the first call, so it can be set before a store
// exists.
NotificationStore::ShowHandler& Handler() {
  static NotificationStore::ShowHandler handler;
  return handler;
}

json ToJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"canBypassDnd", c.canBypassDnd},
          {"canShowBadge", c.canShowBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"lockScreenVisibility", c.lockScreenVisibility},
          {"vibrationPattern", c.vibrationPattern}};
}

// The first four keys must be present, or at() throws and Load rejects the whole file; the others
// fall back to defaults when absent.
NotificationChannel ChannelOf(const json& j) {
  NotificationChannel c;
  c.id = j.at("id").get<std::string>();
  c.name = j.at("name").get<std::string>();
  c.description = j.at("description").get<std::string>();
  c.importance = j.at("importance").get<int>();
  c.canBypassDnd = j.value("canBypassDnd", false);
  c.canShowBadge = j.value("canShowBadge", false);
  c.enableLights = j.value("enableLights", false);
  c.enableVibration = j.value("enableVibration", false);
  c.lockScreenVisibility = j.value("lockScreenVisibility", 0);
  c.vibrationPattern = j.value("vibrationPattern", std::vector<int64_t>{});
  return c;
}

json ToJson(const NotificationStore::Notice& n) {
  const Notification& m = n.notification;
  return {{"channel", n.channel},   {"title", m.title},   {"text", m.text},
          {"smallIcon", m.smallIcon}, {"largeIcon", m.largeIcon}, {"at", m.fireTime},
          {"repeat", m.repeatInterval}};
}

NotificationStore::Notice NoticeOf(const json& j) {
  NotificationStore::Notice n;
  n.channel = j.at("channel").get<std::string>();
  n.notification.title = j.at("title").get<std::string>();
  n.notification.text = j.at("text").get<std::string>();
  n.notification.smallIcon = j.value("smallIcon", "");
  n.notification.largeIcon = j.value("largeIcon", "");
  n.notification.fireTime = j.at("at").get<int64_t>();
  // A negative repeat is read as 0, a notice that fires once.
  n.notification.repeatInterval = std::max<int64_t>(0, j.value("repeat", int64_t{0}));
  return n;
}

}  // namespace

void NotificationStore::SetShowHandler(ShowHandler handler) { Handler() = std::move(handler); }

void NotificationStore::Awake() { Load(); }

void NotificationStore::Update() {
  const double now = scene().clock().time();
  if (now < m_NextCheck) return;
  // Counted from this check: one at 10.4 puts the next at 11.4 or later, and a long frame leads to
  // one check, not several.
  m_NextCheck = now + 1;
  DeliverDue(scene().clock().UtcNow());
}

void NotificationStore::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(m_Channels.begin(), m_Channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (same != m_Channels.end())
    *same = channel;
  else
    m_Channels.push_back(channel);
  Save();
}

void NotificationStore::Schedule(const Notification& notification, const std::string& channelId) {
  m_Scheduled.push_back({channelId, notification});
  Save();
}

void NotificationStore::CancelAllScheduled() {
  m_Scheduled.clear();
  Save();
}

void NotificationStore::CancelAllDisplayed() {
  m_Displayed.clear();
  Save();
}

void NotificationStore::DeliverDue(int64_t utcNow) {
  bool changed = false;
  // Notices that stay are gathered here in their old order, as m_Scheduled is being walked and is
  // replaced only after the loop.
  std::vector<Notice> waiting;
  for (Notice& n : m_Scheduled) {
    if (n.notification.fireTime > utcNow) {
      waiting.push_back(n);
      continue;
    }
    changed = true;
    // Copied before fireTime moves on below, so the shown entry keeps the time it was due.
    m_Displayed.push_back(n);
    if (Handler())
      Handler()(n.notification);
    else
      Log::Write("notification: " + n.notification.title + ": " + n.notification.text);
    if (n.notification.repeatInterval > 0) {
      // A device that slept through several times shows the notice once and goes on from now.
      const int64_t step = n.notification.repeatInterval;
      // Adds whole steps, which keeps the rhythm: due at 100 with step 60 and utcNow 250, 150 / 60
      // + 1 = 3 steps give 280. A notice due exactly now moves one step, so the new time is later
      // than utcNow.
      n.notification.fireTime += ((utcNow - n.notification.fireTime) / step + 1) * step;
      waiting.push_back(n);
    }
  }
  if (!changed) return;
  m_Scheduled = std::move(waiting);
  Save();
}

void NotificationStore::Load() {
  if (dataDir.empty() || !std::filesystem::exists(File())) return;
  std::optional<std::string> text = files::ReadText(File(), kMaxFile);
  try {
    if (!text) throw std::runtime_error("cannot be read");
    const json j = json::parse(*text);
    // Parsed into locals first, so an entry that throws halfway leaves the members as they were.
    std::vector<NotificationChannel> channels;
    std::vector<Notice> scheduled, displayed;
    for (const json& c : j.at("channels")) channels.push_back(ChannelOf(c));
    for (const json& n : j.at("scheduled")) scheduled.push_back(NoticeOf(n));
    for (const json& n : j.at("displayed")) displayed.push_back(NoticeOf(n));
    m_Channels = std::move(channels);
    m_Scheduled = std::move(scheduled);
    m_Displayed = std::move(displayed);
  } catch (const std::exception& e) {
    Log::Write("notifications: " + File().string() + " is unreadable (" + e.what() + "); kept as " + kFile +
               ".bad, starting empty");
    // The error_code overload keeps a failed rename from throwing out of Load.
    std::error_code ignored;
    std::filesystem::rename(File(), dataDir / (std::string(kFile) + ".bad"), ignored);
  }
}

void NotificationStore::Save() const {
  if (dataDir.empty()) return;
  // Empty lists are written as arrays too, because Load demands all three keys.
  json j = {{"channels", json::array()}, {"scheduled", json::array()}, {"displayed", json::array()}};
  for (const NotificationChannel& c : m_Channels) j["channels"].push_back(ToJson(c));
  for (const Notice& n : m_Scheduled) j["scheduled"].push_back(ToJson(n));
  for (const Notice& n : m_Displayed) j["displayed"].push_back(ToJson(n));
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
  files::WriteDurably(File(), j.dump(1, ' ', false, json::error_handler_t::replace));
}

}  // namespace engine
