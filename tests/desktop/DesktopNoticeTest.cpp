// A due notice reaches the desktop's notify-send as separate arguments: shell text in it stays
// text. A stand-in notify-send on PATH writes down what it got.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop/DesktopNotice.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/notifications/NotificationStore.h"

namespace {

// Follows one due notice from the store to a real child process. A script named notify-send
// records its arguments in a file, and the test waits for that file and compares it with the title
// and text that were scheduled.
TEST(DesktopNotice, ADueNoticeRunsNotifySendWithItsTextsAsArguments) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-notice-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's writable buffer.
  const std::filesystem::path dir = mkdtemp(pattern.data());
  const std::filesystem::path got = dir / "args";
  {
    std::ofstream script(dir / "notify-send");
    // Writing to a .tmp file and then renaming it means that the awaited file is complete as soon
    // as it exists.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << got.string() << ".tmp'\nmv '"
           << got.string() << ".tmp' '" << got.string() << "'\n";
  }
  chmod((dir / "notify-send").c_str(), 0700);
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // The directory goes first so that the script is found before an installed notify-send.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  desktop::InstallDesktopNotices();
  {
    engine::HeadlessRunner runner;
    auto* store = runner.scene().CreateObject("Notices")->AddComponent<engine::NotificationStore>();
    runner.Boot();
    engine::Notification notice;
    notice.title = "Vorrel2048";
    // A shell would run the touch command and create the file whose absence is checked below.
    notice.text = "$(touch " + (dir / "ran").string() + "); `id` \"quoted\" -x";
    notice.fireTime = runner.clock().UtcNow() - 1;
    store->Schedule(notice, "Daily_Vorrel2048");
    store->DeliverDue(runner.clock().UtcNow());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(got) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(got));
    std::ifstream in(got);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "--app-name=Vorrel 2048\n--\nVorrel2048\n" + notice.text + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
    EXPECT_EQ(store->displayed().size(), 1u);
  }
  desktop::UninstallDesktopNotices();
  setenv("PATH", oldPath.c_str(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
