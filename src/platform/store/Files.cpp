/*
 * Reads whole files under a size cap and swaps new content in through a synced temporary.
 * WriteDurably keeps a fixed order: write and fsync the temporary, put it over the target, then
 * fsync the folder that holds the name. Reads and the folder check hand their reason to an
 * optional string, while the write path logs it.
 */
#include "platform/store/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {
// write() may take just part of the bytes, so each round goes on from `done`. EINTR is retried,
// and a result of 0 counts as a failure so that the loop cannot spin.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

std::optional<std::string> ReadAll(int fd, size_t maxBytes, std::string* error) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) return text;
    // text.size() stays at or below maxBytes, so this subtraction cannot wrap, while a sum could
    // with kNoLimit. With a limit of 100000, a first read of 65536 leaves 34464: a next read of
    // that size fits, one byte more fails.
    if (static_cast<size_t>(n) > maxBytes - text.size()) {
      if (error) *error = "it is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<std::string> ReadText(const fs::path& file, size_t maxBytes, std::string* error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  auto text = ReadAll(fd, maxBytes, error);
  ::close(fd);
  return text;
}

bool CanWriteIn(const fs::path& folder, std::string* error) {
  std::string probe = (folder / ".write-check-XXXXXX").string();
  // mkstemp fills in the X's in place, so `probe` then holds the real name for unlink.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  const bool written = ::write(fd, "x", 1) == 1;
  if (!written && error) *error = std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return written;
}

fs::path TempPathOf(const fs::path& target) { return target.string() + ".tmp"; }

bool WriteSynced(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Write("Cannot create " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept before close(), which may overwrite errno.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  Log::Write("Cannot write " + file.string() + ": " + std::strerror(written ? errno : writeErrno));
  return false;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool RenameOver(const fs::path& temp, const fs::path& target) {
  if (std::rename(temp.c_str(), target.c_str()) == 0) return true;
  Log::Write("Cannot replace " + target.string() + ": " + std::strerror(errno));
  return false;
}

bool WriteDurably(const fs::path& target, const std::string& text, const ReplaceFn& replace) {
  const fs::path temp = TempPathOf(target);
  const bool ok = WriteSynced(temp, text) && (replace ? replace(temp, target) : RenameOver(temp, target));
  if (!ok) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  fs::path folder = target.parent_path();
  // A bare file name has an empty parent path, which open() would refuse.
  if (folder.empty()) folder = ".";
  // The target already holds the new text, so a failed folder sync is logged without turning the
  // result false.
  if (!SyncFolder(folder)) Log::Write("Cannot sync the folder " + folder.string());
  return true;
}

}  // namespace engine::files
