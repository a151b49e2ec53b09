#pragma once
// Text resources by name: the files of the asset folder, found by name without extension.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The text of <assets>/<name>.csv, .txt or .json, the first that exists, byte for byte.
// Empty when none exists or cannot be read, and for a name that could leave the asset folder
// (empty, holding "/", "\" or ".."), which is logged.
std::optional<std::string> LoadTextResource(const std::string& name);

// The asset folder: the one set here, else the one the build names (the source tree's assets/).
// An empty path goes back to the build's folder.
void SetAssetDir(const std::filesystem::path& folder);
std::filesystem::path AssetDir();

}  // namespace engine
