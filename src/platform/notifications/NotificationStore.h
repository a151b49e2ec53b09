#pragma once
// The local notifications of a desktop, kept in the data folder ("notifications.json": the
// channels, the scheduled notices and the ones shown) or in memory without one. Once a second of
// game time the notices whose time has come (by the scene's wall clock) move to the shown ones,
// a repeating one staying scheduled for its next time, and each is handed to the show handler
// (the front end's desktop notification; without one it is only logged). A file that does not
// parse is kept aside as "notifications.json.bad" with a log line, and the store starts empty.
#include <filesystem>
#include <functional>

#include "platform/Component.h"
#include "platform/notifications/LocalNotifications.h"

namespace engine {

class NotificationStore : public Component, public LocalNotifications {
 public:
  static constexpr const char* kFile = "notifications.json";
  struct Notice {
    std::string channel;
    Notification notification;
  };
  using ShowHandler = std::function<void(const Notification&)>;

  std::filesystem::path dataDir;  // set in the scene; empty: memory only

  void Awake() override;
  void Update() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, const std::string& channelId) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;

  const std::vector<NotificationChannel>& channels() const { return m_Channels; }
  const std::vector<Notice>& scheduled() const { return m_Scheduled; }
  const std::vector<Notice>& displayed() const { return m_Displayed; }

  // Moves the notices due at `utcNow` to the shown ones (Update does this once a second).
  void DeliverDue(int64_t utcNow);

  // How a shown notice reaches the desktop; nullptr: logged only.
  static void SetShowHandler(ShowHandler handler);

 private:
  void Load();
  void Save() const;
  std::filesystem::path File() const { return dataDir / kFile; }

  std::vector<NotificationChannel> m_Channels;
  std::vector<Notice> m_Scheduled, m_Displayed;
  double m_NextCheck = 0;
};

}  // namespace engine
