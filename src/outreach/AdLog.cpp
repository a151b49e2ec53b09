#include "outreach/AdLog.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace {

// Game seconds to the millisecond: the log reads the same from run to run.
double Rounded(double seconds) { return std::round(seconds * 1000) / 1000; }

const char* UnitOfFormat(const std::string& format) {
  if (format == "REWARDED") return "rewarded";
  if (format == "BANNER") return "banner";
  return "interstitial";
}

}  // namespace

void AdLog::Record(const std::string& unit, const std::string& event, std::optional<double> retryIn) {
  Add({unit, event, Rounded(scene().clock().time()), retryIn, std::nullopt});
}

void AdLog::TrackAdRevenue(const engine::ads::AdRevenue& report) {
  Add({UnitOfFormat(report.placement), "revenue", Rounded(scene().clock().time()), std::nullopt, report.revenue});
}

std::string AdLog::Line(const Entry& entry) {
  nlohmann::json line = {{"unit", entry.unit}, {"event", entry.event}, {"at", entry.at}};
  if (entry.retryIn) line["retryIn"] = *entry.retryIn;
  if (entry.revenue) line["revenue"] = *entry.revenue;
  return line.dump();
}

void AdLog::Add(Entry entry) {
  m_Entries.push_back(entry);
  if (folder.empty() || m_WriteFailed) return;
  // Appended and flushed line by line: a run that ends at any moment keeps every whole line.
  std::ofstream out(folder + "/" + kFileName, std::ios::app);
  out << Line(entry) << '\n';
  out.flush();
  if (!out) {
    m_WriteFailed = true;
    engine::Log::Write(std::string("Ads: cannot append to ") + kFileName + " in the data folder; the ad log stays in memory");
  }
}
