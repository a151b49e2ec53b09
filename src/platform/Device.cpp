#include "platform/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
std::string LanguageCode(std::string locale) {
  // "ko_KR.UTF-8" -> "ko"; "C" and empty -> "en".
  const auto cut = locale.find_first_of("_.@-");
  if (cut != std::string::npos) locale.resize(cut);
  for (auto& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (locale.empty() || locale == "c" || locale == "posix") return "en";
  return locale;
}
}  // namespace

Device Device::FromSystem(const std::string& languageOverride) {
  Device d;
  std::string locale = languageOverride;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!locale.empty()) break;
    if (const char* v = std::getenv(var); v && *v) locale = v;
  }
  d.language = LanguageCode(locale);
  utsname u{};
  if (uname(&u) == 0) {
    d.model = std::string(u.nodename);
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  return d;
}

}  // namespace engine
