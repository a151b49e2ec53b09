/*
 * Works out the data and cache folders from an override, the XDG variables or the home folder, in
 * that order, and creates them when asked for. TakeFolderOptions fills the overrides from the
 * command line, so it has to run before the first DataDir or CacheDir call that should see them.
 * The choice is made anew on each call, and the overrides are plain globals without a lock.
 */
#include "platform/store/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/store/Resources.h"

namespace engine::paths {
namespace fs = std::filesystem;
namespace {
constexpr const char* kAppFolder = "vorrel";

fs::path g_dataOverride;
fs::path g_cacheOverride;

// $HOME, else the account's home from the password database, else the working folder.
fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

// With XDG_DATA_HOME=/x the result is /x/vorrel; with a relative value such as "x" it is the
// fallback under the home folder.
fs::path FromXdg(const char* variable, const fs::path& fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return fs::path(value) / kAppFolder;
  return HomeDir() / fallbackUnderHome / kAppFolder;
}

// The value of option `name` when args[i] is it, as "--name DIR" (then i moves to DIR) or
// "--name=DIR"; an empty text when the value is missing; nothing for another argument.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, size_t& i, const std::string& name) {
  // Moving i onto DIR makes the caller's loop step past it, so DIR does not end up among the
  // remaining arguments. A name in last place gives the empty text that the caller reports as an
  // error.
  if (args[i] == name) {
    if (i + 1 >= args.size()) return std::string();
    return args[++i];
  }
  if (args[i].rfind(name + "=", 0) == 0) return args[i].substr(name.size() + 1);
  return std::nullopt;
}

fs::path Created(const fs::path& folder) {
  EnsureDir(folder);
  return folder;
}
}  // namespace

fs::path DefaultDataDir() { return FromXdg("XDG_DATA_HOME", fs::path(".local") / "share"); }
fs::path DefaultCacheDir() { return FromXdg("XDG_CACHE_HOME", ".cache"); }

fs::path DataDir() { return Created(g_dataOverride.empty() ? DefaultDataDir() : g_dataOverride); }
fs::path CacheDir() { return Created(g_cacheOverride.empty() ? DefaultCacheDir() : g_cacheOverride); }

void SetDataDir(const fs::path& folder) { g_dataOverride = folder; }
void SetCacheDir(const fs::path& folder) { g_cacheOverride = folder; }

bool TakeFolderOptions(std::vector<std::string>& args, std::string* error) {
  using Setter = void (*)(const fs::path&);
  const std::pair<std::string, Setter> options[] = {
      {"--data-dir", SetDataDir}, {"--cache-dir", SetCacheDir}, {"--asset-dir", SetAssetDir}};
  std::vector<std::string> rest;
  // Setters are collected first and run after the whole scan, so an error halfway leaves both the
  // folders and `args` as they were. They run in argument order, so the last of two equal options
  // wins.
  std::vector<std::pair<Setter, fs::path>> chosen;
  for (size_t i = 0; i < args.size(); ++i) {
    bool taken = false;
    for (const auto& [name, set] : options) {
      const std::optional<std::string> value = OptionValue(args, i, name);
      if (!value) continue;
      if (value->empty()) {
        if (error) *error = name + " needs a folder";
        return false;
      }
      std::error_code ec;
      // Fixed now, so a later change of the working folder does not move it; if that fails, the
      // path is kept as given.
      const fs::path absolute = fs::absolute(*value, ec);
      chosen.emplace_back(set, ec ? fs::path(*value) : absolute);
      taken = true;
      break;
    }
    if (!taken) rest.push_back(args[i]);
  }
  for (const auto& [set, folder] : chosen) set(folder);
  args = std::move(rest);
  if (error) error->clear();
  return true;
}

bool EnsureDir(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // `!ec` is tested first: after a failed creation is_directory is not called, and its own result
  // cannot replace the reason logged below.
  if (!ec && fs::is_directory(folder, ec)) return true;
  Log::Write("Cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : ""));
  return false;
}

}  // namespace engine::paths
