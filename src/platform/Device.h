#pragma once
// Facts about the device the game runs on.
#include <filesystem>
#include <string>

namespace engine {

struct Device {
  // The system language as a lower-case code ("ko", "en", "ja", ...).
  std::string language = "en";
  // The maker and product of the machine ("LENOVO 20XW0055GE"), else its architecture
  // ("x86_64"). Never the host name: it goes into support mails.
  std::string model = "Desktop";
  // The distribution's name ("Debian GNU/Linux 12 (bookworm)"), else kernel name and release.
  std::string operatingSystem = "Linux";

  // Reads LC_ALL / LC_MESSAGES / LANG, the machine's DMI names, os-release and uname;
  // `languageOverride` (from --lang) wins when not empty.
  static Device FromSystem(const std::string& languageOverride = "");
  // The same with the system files read under `root` instead of "/" (for tests).
  static Device FromSystem(const std::string& languageOverride, const std::filesystem::path& root);

  // "ko_KR.UTF-8" -> "ko"; "C", "POSIX" and empty -> "en".
  static std::string LanguageCode(std::string locale);
  // PRETTY_NAME of an os-release text, else NAME and VERSION_ID; empty when it names none.
  static std::string OsNameFromOsRelease(const std::string& text);
};

}  // namespace engine
