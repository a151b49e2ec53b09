#pragma once
// The three analytics services the game starts: the event-analytics service (named events with
// text parameters), the usage-analytics SDK and the attribution SDK. Only the calls the game
// makes are here.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using EventParams = std::vector<std::pair<std::string, std::string>>;

class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

struct UsageAnalyticsConfig {
  bool crashReporting = true;
  bool logging = true;
  int logLevel = 0;  // 2 = verbose, as the SDK counts
  bool messaging = true;
  std::string apiKey;  // the application's key; a secret of the build, never written anywhere
};

class UsageAnalytics {
 public:
  virtual ~UsageAnalytics() = default;
  virtual void Start(const UsageAnalyticsConfig& config) = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Init() = 0;
};

}  // namespace engine
