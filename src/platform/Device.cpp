#include "platform/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/store/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // The last position exists because a non-blank character was found: for "  ab " first is 2 and
  // last is 3, giving a length of 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A small system file's text; empty when it is missing or larger than such a file ever is.
std::string ReadAll(const fs::path& file) { return files::ReadText(file, 64 * 1024).value_or(""); }

// The first line of a small system file, trimmed; empty when it is missing.
std::string FirstLineOf(const fs::path& file) {
  const std::string text = ReadAll(file);
  return Trimmed(text.substr(0, text.find('\n')));
}

// An os-release value: bare, or in double or single quotes, where a backslash takes the next
// character as it stands.
std::string Unquoted(const std::string& value) {
  if (value.empty() || (value[0] != '"' && value[0] != '\'')) return value;
  const char quote = value[0];
  std::string out;
  for (size_t i = 1; i < value.size() && value[i] != quote; ++i) {
    // Within double quotes the backslash is dropped and the next character kept, even a quote, so
    // an escaped quote does not end the value. In single quotes the backslash is ordinary text.
    if (value[i] == '\\' && quote == '"' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

// Placeholders that board makers leave in the DMI fields.
bool IsPlaceholder(const std::string& name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An empty name counts as a placeholder, so a missing DMI file is handled like a useless entry.
  return lower.empty() || lower.find("to be filled") != std::string::npos || lower == "default string" ||
         lower == "system product name" || lower == "system manufacturer" || lower == "not specified";
}

std::string ModelFromDmi(const fs::path& root) {
  const fs::path dmi = root / "sys" / "devices" / "virtual" / "dmi" / "id";
  const std::string vendor = FirstLineOf(dmi / "sys_vendor");
  const std::string product = FirstLineOf(dmi / "product_name");
  // A vendor without a product is too vague, so the caller falls back to the architecture.
  if (IsPlaceholder(product)) return "";
  // Avoids naming the maker twice: vendor "ABC" with product "ABC Box" gives "ABC Box", while
  // product "Box" gives "ABC Box" through the join below.
  if (IsPlaceholder(vendor) || product.rfind(vendor, 0) == 0) return product;
  return vendor + " " + product;
}
}  // namespace

std::string Device::LanguageCode(std::string locale) {
  // Cutting comes before the comparison with "c", so "C.UTF-8" shrinks to "c" and becomes "en".
  // Text that starts with a separator is cut to nothing and also becomes "en".
  const auto cut = locale.find_first_of("_.@-");
  if (cut != std::string::npos) locale.resize(cut);
  for (auto& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (locale.empty() || locale == "c" || locale == "posix") return "en";
  return locale;
}

std::string Device::OsNameFromOsRelease(const std::string& text) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    const auto equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    // A repeated key overwrites the earlier one, so the last line wins.
    fields[line.substr(0, equals)] = Unquoted(line.substr(equals + 1));
  }
  if (!fields["PRETTY_NAME"].empty()) return fields["PRETTY_NAME"];
  // Looking up a missing key yields empty text, so trimming removes the joining space when either
  // half is absent, and the result is empty when both are.
  return Trimmed(fields["NAME"] + " " + fields["VERSION_ID"]);
}

Device Device::FromSystem(const std::string& languageOverride) { return FromSystem(languageOverride, "/"); }

Device Device::FromSystem(const std::string& languageOverride, const fs::path& root) {
  Device d;
  std::string locale = languageOverride;
  // The usual locale precedence, strongest first. A variable set to empty text is skipped as if
  // unset, and a non-empty override ends the loop before any is read.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!locale.empty()) break;
    if (const char* v = std::getenv(var); v && *v) locale = v;
  }
  d.language = LanguageCode(locale);

  utsname u{};
  const bool haveUname = uname(&u) == 0;
  std::string model = ModelFromDmi(root);
  if (model.empty() && haveUname) model = u.machine;
  if (!model.empty()) d.model = model;

  // os-release lives in /etc, or in /usr/lib when /etc has none.
  std::string os;
  for (const char* file : {"etc/os-release", "usr/lib/os-release"}) {
    os = OsNameFromOsRelease(ReadAll(root / file));
    if (!os.empty()) break;
  }
  if (os.empty() && haveUname) os = std::string(u.sysname) + " " + u.release;
  if (!os.empty()) d.operatingSystem = os;
  return d;
}

}  // namespace engine
