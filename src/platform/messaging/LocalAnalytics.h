#pragma once
// The analytics services of a desktop: each writes what it is told as JSON lines to its own
// file in the data folder ("analytics-events.jsonl", "analytics-usage.jsonl",
// "analytics-attribution.jsonl"), or to memory alone without a data folder. Lines hold what the
// game passes (event names, parameters, options) and the time; the usage SDK's key is never
// written, only whether it has the key's shape.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/messaging/Analytics.h"
#include "platform/messaging/JsonLines.h"

namespace engine {

class LocalAnalytics : public EventAnalytics, public UsageAnalytics, public Attribution {
 public:
  // `dataDir` empty: memory only. `utcNow` stamps each line (seconds since 1970; empty: no stamp).
  explicit LocalAnalytics(const std::filesystem::path& dataDir = {}, std::function<int64_t()> utcNow = {});

  void LogEvent(const std::string& name, const EventParams& params) override;
  void Start(const UsageAnalyticsConfig& config) override;
  void Init() override;

  // 20 characters, upper-case letters and digits.
  static bool IsKeyShaped(const std::string& key);

  const JsonLines& events() const { return m_Events; }
  const JsonLines& usage() const { return m_Usage; }
  const JsonLines& attribution() const { return m_Attribution; }

 private:
  nlohmann::json Stamped(nlohmann::json line) const;
  std::function<int64_t()> m_UtcNow;
  JsonLines m_Events, m_Usage, m_Attribution;
};

}  // namespace engine
