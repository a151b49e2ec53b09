#pragma once
// Facts about the device the game runs on.
#include <string>

namespace engine {

struct Device {
  // The system language as a lower-case code ("ko", "en", "ja", ...).
  std::string language = "en";
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  // Reads LANG / LC_ALL and uname; `languageOverride` (from --lang) wins when not empty.
  static Device FromSystem(const std::string& languageOverride = "");
};

}  // namespace engine
