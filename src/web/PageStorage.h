#pragma once
// The page's data folder: an in-memory folder mirrored to IndexedDB. It is mounted and its
// stored copy loaded before the program starts (page/storage.js: the game starts on the last
// settled turn whose write completed); every write the game makes is copied to IndexedDB soon
// after (a short timer, and at once when the page is hidden or left).
#include <string>
#include <vector>

namespace web {

inline constexpr const char* kDataFolder = "/vorrel-data";  // page/storage.js mounts it

// Copies the folder back to IndexedDB from now on.
void KeepPageStorage();
// The page address's query (?lang=ko&seed=7&autoplay=1) as the program's options.
void AddPageArguments(std::vector<std::string>& args);

}  // namespace web
