#pragma once
// Where the game keeps its files. The data folder holds the player's data and must survive;
// the cache folder holds what can be made again (a screenshot to share).
#include <filesystem>
#include <string>

namespace engine::paths {

// The data folder: the override when one is set, else $XDG_DATA_HOME/vorrel, else
// ~/.local/share/vorrel. Created (with its parents) when missing; a failure is logged and the
// path is still returned, so the first write reports it again.
std::filesystem::path DataDir();
// The cache folder: the override, else $XDG_CACHE_HOME/vorrel, else ~/.cache/vorrel. Created
// like the data folder.
std::filesystem::path CacheDir();

// Overrides (--data-dir); an empty path goes back to the default.
void SetDataDir(const std::filesystem::path& folder);
void SetCacheDir(const std::filesystem::path& folder);

// The defaults from the environment, without creating anything. An XDG variable that is unset,
// empty or relative is ignored, as the XDG base-directory rules ask.
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultCacheDir();

// Creates `folder` and its parents when missing. False (with a log line) when that fails or
// the path is taken by something that is not a folder.
bool EnsureDir(const std::filesystem::path& folder);
// Why `folder` cannot be made where EnsureDir failed, naming the path at fault: "it is not a
// folder", or "/a/file is not a folder" when a parent is a file.
std::string WhyNoFolder(const std::filesystem::path& folder);

}  // namespace engine::paths
