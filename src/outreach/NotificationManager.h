#pragma once
// The app's local notifications: its two channels, registered at start-up; every scheduled and
// shown notice of the app removed at start-up; the shown ones removed whenever the app comes
// back to the foreground (going to the background does nothing here). The settings' push switch
// cancels the scheduled ones in either direction.
//
// The daily notice and the reminder are defined (CreateNotification) and SendNotification
// schedules them, but nothing in the game calls it: the game never schedules a notice of its
// own. The notices only ever offered a free reward or a new tournament to a player without an
// online account, and start-up clears whatever a notice tray holds.
#include <cstdint>

#include "platform/SingleInstance.h"
#include "platform/notifications/LocalNotifications.h"

class NotificationManager : public engine::SingleInstance<NotificationManager> {
 public:
  static constexpr int64_t DAY_1 = 86400;
  static constexpr const char* kDailyChannelId = "Daily_Vorrel2048";
  static constexpr const char* kRemindChannelId = "Remind_Vorrel2048";

  // Set in the scene; without one every call does nothing.
  engine::LocalNotifications* notifications = nullptr;

  engine::NotificationChannel dailyChannel, remindChannel;
  engine::Notification dailyNotification, remindNotification;

  ~NotificationManager() override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Init at once, then one frame's wait.
  void Co_Init();
  // CreateNotificationChannel, CancelNotification, CancelAllDisplayedNotifications.
  void Init();
  void CreateNotificationChannel();
  void CancelNotification();
  void CancelAllDisplayedNotifications();
  // Both notices, texts by the device's language chosen at random: the daily one at the next
  // local midnight, the reminder one day from now; both repeat daily.
  void CreateNotification();
  void SendNotification();
};
