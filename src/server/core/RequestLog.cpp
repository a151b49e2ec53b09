/*
 * Builds one request-log line: time, method and path, the last two passed through EscapeLogField,
 * then status, duration and account.
 */
#include "server/core/RequestLog.h"

#include <cstdio>

#include "server/core/Secrets.h"

namespace vorrel::server {

std::string EscapeLogField(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, a byte from 0x80 up would be negative and miss the two-digit form that
    // hex[5] has room for.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c > 0x7E) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

std::string RequestLogLine(std::time_t when, const std::string& method, const std::string& path, int status,
                           double ms, int64_t account) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  char timing[64];
  std::snprintf(timing, sizeof timing, " %d %.2fms account=", status, ms);
  // Cut before escaping, so no escape is split; 100 raw bytes may grow to 400. Account 0 prints as
  // "-".
  return std::string(stamp) + " " + EscapeLogField(method.substr(0, 16)) + " " + EscapeLogField(path.substr(0, 100)) +
         timing + (account ? AccountIdText(account) : std::string("-")) + "\n";
}

}  // namespace vorrel::server
