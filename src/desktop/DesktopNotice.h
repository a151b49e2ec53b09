#pragma once
// A due local notification shown as a desktop notification by `notify-send` (libnotify), when the
// desktop has it: the program is started directly with the title and text as separate
// arguments (no shell reads them) and reaped on a thread of its own. Without the program the
// first notice logs that once and the notices stay in the game's tray file only.
#include <string>
#include <vector>

namespace desktop {

// Installs the handler into the notification store; Uninstall takes it out again.
void InstallDesktopNotices();
void UninstallDesktopNotices();

// The argument vector for a notice (also what the tests check): options end before the texts.
std::vector<std::string> NoticeArguments(const std::string& title, const std::string& text);

}  // namespace desktop
