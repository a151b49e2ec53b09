/*
 * Turns a resource name into text: the name is checked, then the extensions are tried in order and
 * the first regular file is read whole. The folder is looked up per load, so SetAssetDir affects
 * the next one.
 */
#include "platform/store/Resources.h"

#include <system_error>

#include "platform/Log.h"
#include "platform/store/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path g_assetOverride;
// The largest table the game reads (the localisation table is some tens of kilobytes).
constexpr size_t kMaxResourceBytes = 16u << 20;

// Two dots are refused anywhere, so "a..b" fails too.
bool IsSafeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

void SetAssetDir(const fs::path& folder) { g_assetOverride = folder; }

fs::path AssetDir() { return g_assetOverride.empty() ? fs::path(VORREL_ASSET_DIR) : g_assetOverride; }

std::optional<std::string> LoadTextResource(const std::string& name) {
  if (!IsSafeName(name)) {
    Log::Write("Rejected the resource name \"" + name + "\"");
    return std::nullopt;
  }
  const fs::path folder = AssetDir();
  for (const char* extension : {".csv", ".txt", ".json"}) {
    const fs::path file = folder / (name + extension);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::string error;
    if (auto text = files::ReadText(file, kMaxResourceBytes, &error)) return text;
    Log::Write("Cannot read the resource " + file.string() + ": " + error);
    // A file that exists but cannot be read ends the search; a .txt never stands in for a failed
    // .csv.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace engine
