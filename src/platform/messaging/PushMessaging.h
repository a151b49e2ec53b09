#pragma once
// The push-messaging service as the game sees it: a device token, messages as text pairs, and a
// check of the service's dependencies. The token and message events run on the main thread;
// the dependency check's completion may run on any thread.
#include <functional>
#include <map>
#include <string>

namespace engine {

using PushData = std::map<std::string, std::string>;

class PushMessaging {
 public:
  // The check's status: 0 when everything the service needs is there.
  static constexpr int kAvailable = 0;
  static constexpr int kUnavailableOther = 3;

  virtual ~PushMessaging() = default;

  std::function<void(const std::string& token)> onTokenReceived;
  std::function<void(const PushData& data)> onMessageReceived;

  virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
  // On: a token is made when the device has none and reported (again) through onTokenReceived.
  virtual void SetAutoInitEnabled(bool enabled) = 0;
  virtual bool AutoInitEnabled() const = 0;
  // Forgets the device's token; the next one differs.
  virtual void DeleteToken() = 0;
};

}  // namespace engine
