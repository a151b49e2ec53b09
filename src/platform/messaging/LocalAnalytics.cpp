/*
 * Records analytics calls as lines of JSON, with a separate JsonLines for each of the three
 * services. Each call builds an object, has Stamped add the time and appends it. An empty data
 * folder gives empty paths, which keeps the lines in memory only.
 */
#include "platform/messaging/LocalAnalytics.h"

#include <cctype>

namespace engine {
namespace {

std::filesystem::path In(const std::filesystem::path& dataDir, const char* name) {
  return dataDir.empty() ? std::filesystem::path() : dataDir / name;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataDir, std::function<int64_t()> utcNow)
    : m_UtcNow(std::move(utcNow)),
      m_Events(In(dataDir, "analytics-events.jsonl")),
      m_Usage(In(dataDir, "analytics-usage.jsonl")),
      m_Attribution(In(dataDir, "analytics-attribution.jsonl")) {}

nlohmann::json LocalAnalytics::Stamped(nlohmann::json line) const {
  // Without a clock function the line simply has no "at" field.
  if (m_UtcNow) line["at"] = m_UtcNow();
  return line;
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  // Starts as an object so that an event without parameters is written with {} rather than null. A
  // key given twice keeps its last value.
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [key, value] : params) p[key] = value;
  m_Events.Append(Stamped({{"event", name}, {"params", p}}));
}

// The key itself is not written, only whether it has the expected form.
void LocalAnalytics::Start(const UsageAnalyticsConfig& config) {
  m_Usage.Append(Stamped({{"event", "start"},
                          {"crashReporting", config.crashReporting},
                          {"logging", config.logging},
                          {"logLevel", config.logLevel},
                          {"messaging", config.messaging},
                          {"keyShaped", IsKeyShaped(config.apiKey)}}));
}

void LocalAnalytics::Init() { m_Attribution.Append(Stamped({{"event", "init"}})); }

bool LocalAnalytics::IsKeyShaped(const std::string& key) {
  if (key.size() != 20) return false;
  // Read as unsigned char because std::isdigit is undefined for negative values, which a plain
  // char may hold.
  for (unsigned char c : key)
    if (!std::isdigit(c) && !(c >= 'A' && c <= 'Z')) return false;
  return true;
}

}  // namespace engine
