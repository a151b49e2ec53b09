#pragma once
// The platform's local-notification service: channels, notices scheduled for a time (repeating
// or not), and the notices shown in the tray. Only the calls the game makes are here.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;  // none 0, low 2, default 3, high 4
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // private
  std::vector<int64_t> vibrationPattern;
};

struct Notification {
  std::string title, text, smallIcon, largeIcon;
  int64_t fireTime = 0;        // seconds since 1970-01-01 UTC
  int64_t repeatInterval = 0;  // seconds; 0: once
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  // A channel of the same id is replaced.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
};

}  // namespace engine
