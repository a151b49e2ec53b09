/*
 * Each notice starts one `notify-send` process, and a detached thread collects its exit status, so
 * the game's loop waits for neither. Any failed start, whatever the error, sets a flag that makes
 * later notices return at once.
 */
#include "desktop/DesktopNotice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/Log.h"
#include "platform/notifications/NotificationStore.h"

extern char** environ;

namespace desktop {
namespace {

std::atomic<bool> g_Missing{false};

void Show(const engine::Notification& notice) {
  if (g_Missing) return;
  std::vector<std::string> args = NoticeArguments(notice.title, notice.text);
  // `argv` points into the strings of `args`, so `args` must stay unchanged until posix_spawnp
  // returns.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    if (!g_Missing.exchange(true))
      engine::Log::Write(std::string("notifications: no desktop notifications (notify-send: ") + std::strerror(error) +
                         ")");
    return;
  }
  // An unreaped child would remain a zombie; a wait interrupted by a signal is retried.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::vector<std::string> NoticeArguments(const std::string& title, const std::string& text) {
  return {"notify-send", "--app-name=Vorrel 2048", "--", title, text};
}

void InstallDesktopNotices() { engine::NotificationStore::SetShowHandler(Show); }
void UninstallDesktopNotices() { engine::NotificationStore::SetShowHandler(nullptr); }

}  // namespace desktop
