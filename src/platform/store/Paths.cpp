/*
 * Resolves the data and cache folders anew on each call: an override wins, else the environment
 * decides, and DataDir and CacheDir then create the result through EnsureDir. Setting an override
 * affects later calls only; paths already handed out stay as they were.
 */
#include "platform/store/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Log.h"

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

// With HOME=/home/u, XDG_DATA_HOME=/srv/d gives /srv/d/vorrel, while a relative "d" gives
// /home/u/.local/share/vorrel. An override skips this function, so it gets no app folder appended.
fs::path FromXdg(const char* variable, const fs::path& fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return fs::path(value) / kAppFolder;
  return HomeDir() / fallbackUnderHome / kAppFolder;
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

bool EnsureDir(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // create_directories also returns false when the folder already exists, so the error code and a
  // second look decide instead.
  if (!ec && fs::is_directory(folder, ec)) return true;
  Log::Write("Cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : ""));
  return false;
}

std::string WhyNoFolder(const fs::path& folder) {
  std::error_code ec;
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    if (fs::exists(at, ec) && !fs::is_directory(at, ec))
      return at == folder ? "it is not a folder" : at.string() + " is not a folder";
    // The root is its own parent, so an absolute path would loop forever here; a relative one runs
    // out to empty.
    if (at == at.parent_path()) break;
  }
  return "it cannot be made";
}

}  // namespace engine::paths
