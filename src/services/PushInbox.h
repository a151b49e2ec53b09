#pragma once
// What the push-message handler asks of the keeper of the pending notice (the backend manager,
// which stores it encrypted and shows it when the title screen is free). The keeper provides it
// (see SingleInstance); the handler reaches it through the scene.
#include <string>

class PushInbox {
 public:
  virtual ~PushInbox() = default;
  // The device's push token (empty: dropped), to be registered with the backend.
  virtual void SetPushToken(const std::string& token) = 0;
  // The stored pending notice: its type, the version of the last comeback taken, text, coins.
  virtual std::string StoredPushType() const = 0;
  virtual int StoredPushVersion() const = 0;
  virtual std::string StoredPushMessage() const = 0;
  virtual int StoredPushCoin() const = 0;
  virtual void StorePushType(const std::string& type) = 0;
  // Keeps version, message and coins, and shows them when the title screen is free.
  virtual void PushNotificationCoin(int version, const std::string& message, int coin) = 0;
  // Forgets type, message and coins; the version stays.
  virtual void ClearPush() = 0;
  // The player's backend account id (empty before any login).
  virtual std::string BackendId() const = 0;
};
