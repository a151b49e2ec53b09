#include "server/core/RequestLog.h"

#include <cstdio>
#include <ctime>

#include "server/core/Secrets.h"

namespace vorrel::server {

std::string RequestLogLine(int64_t unixSeconds, const std::string& method, const std::string& path, int status,
                           double milliseconds, int64_t account) {
  const std::time_t now = static_cast<std::time_t>(unixSeconds);
  char stamp[32];
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string shownPath = path.substr(0, path.find('?')).substr(0, 100);
  char tail[64];
  std::snprintf(tail, sizeof tail, " %d %.2fms account=", status, milliseconds);
  return std::string(stamp) + " " + method + " " + shownPath + tail + (account ? AccountIdText(account) : "-");
}

}  // namespace vorrel::server
