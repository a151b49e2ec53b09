#pragma once
// Every ad event of the run, in order, kept in memory and, when the scene has a data folder,
// appended as JSON lines to `ads.jsonl` there: {"unit", "event", "at" (game seconds since the
// start), "retryIn" (after a failed load), "revenue" (USD)}. Units are named ("rewarded",
// "native1"), never by their ids.
//
// It is also the desktop's attribution service: each revenue report becomes one "revenue" line.
#include <optional>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "platform/ads/Attribution.h"

class AdLog : public engine::SingleInstance<AdLog, engine::ads::Attribution> {
 public:
  static constexpr const char* kFileName = "ads.jsonl";
  struct Entry {
    std::string unit;
    std::string event;
    double at = 0;
    std::optional<double> retryIn;
    std::optional<double> revenue;
  };
  // The data folder; empty keeps the log in memory only.
  std::string folder;

  void Record(const std::string& unit, const std::string& event, std::optional<double> retryIn = std::nullopt);
  void TrackAdRevenue(const engine::ads::AdRevenue& report) override;
  const std::vector<Entry>& entries() const { return m_Entries; }
  // One entry as its JSON line (without the line end).
  static std::string Line(const Entry& entry);

 private:
  void Add(Entry entry);
  bool m_WriteFailed = false;
  std::vector<Entry> m_Entries;
};
