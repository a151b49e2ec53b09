#pragma once
// Whole-file reads and crash-safe writes for the data folder.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine::files {

constexpr size_t kNoLimit = static_cast<size_t>(-1);

// The bytes of `file`, or nothing when it cannot be opened or read (a folder, no rights) or
// holds more than `maxBytes`; the reason then goes to `error`. Never throws.
std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes = kNoLimit,
                                    std::string* error = nullptr);
// The same for an open descriptor (stdin), read to its end.
std::optional<std::string> ReadAll(int fd, size_t maxBytes = kNoLimit, std::string* error = nullptr);

// True when a file can be created in `folder` (it is tried, and removed again); else false with
// the reason in `error`. A read-only file system or a folder without write rights fails here.
bool CanWriteIn(const std::filesystem::path& folder, std::string* error = nullptr);

// The temporary that a durable write of `target` goes through: <target>.tmp, in the same
// folder so that the rename stays on one file system.
std::filesystem::path TempPathOf(const std::filesystem::path& target);

// Writes `text` to `file` (created or truncated, owner-only), flushed and synced to the disk.
// False, with a log line, on any failure.
bool WriteSynced(const std::filesystem::path& file, const std::string& text);

// Syncs the folder's entries, so that a rename in it survives a power loss.
bool SyncFolder(const std::filesystem::path& folder);

// Renames `temp` over `target` in one step. False, with a log line, on failure.
bool RenameOver(const std::filesystem::path& temp, const std::filesystem::path& target);

// Replaces `target` with `text` so that a crash at any moment leaves either the old or the new
// file: writes and syncs the temporary, puts it over `target` (`replace`, RenameOver when
// empty), syncs the folder. On failure (logged) the temporary is removed and `target` is
// untouched.
using ReplaceFn = std::function<bool(const std::filesystem::path& temp, const std::filesystem::path& target)>;
bool WriteDurably(const std::filesystem::path& target, const std::string& text, const ReplaceFn& replace = {});

}  // namespace engine::files
