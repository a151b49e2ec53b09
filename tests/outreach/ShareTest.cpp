// Sharing: the text share and the screenshot written to the cache folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "outreach/AppLinks.h"
#include "outreach/Share.h"
#include "platform/HeadlessRunner.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/store/Paths.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Sharing : ::testing::Test {
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    cache = fs::temp_directory_path() / ("vorrel-share-" + std::to_string(::getpid()));
    fs::remove_all(cache);
    engine::paths::SetCacheDir(cache);
    engine::ShareSheet::Clear();
    share = runner.scene().CreateObject("Share")->AddComponent<Share>();
    runner.Boot();
  }
  void TearDown() override {
    // The capturer holds a pointer to this fixture and is stored globally, so it has to be removed
    // before the fixture is destroyed. The cache folder setting is global too and is reset for the
    // same reason.
    engine::ScreenCapture::SetCapturer(nullptr);
    engine::paths::SetCacheDir({});
    fs::remove_all(cache);
  }
  // A capturer that writes a different picture each time.
  void InstallCapturer() {
    engine::ScreenCapture::SetCapturer([this](const fs::path& file) {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      // The number grows with each capture, so the file's content tells which capture wrote it
      // last.
      out << "PNG frame " << ++captures;
      return static_cast<bool>(out);
    });
  }

  engine::HeadlessRunner runner;
  Share* share = nullptr;
  fs::path cache;
  int captures = 0;
};

TEST_F(Sharing, TextShareCarriesTheSubjectTextAndLink) {
  share->ShareText();
  ASSERT_TRUE(engine::ShareSheet::Last());
  const engine::ShareContent& sent = *engine::ShareSheet::Last();
  EXPECT_EQ(sent.subject, "Vorrel 2048");
  // The text share puts the link on a line of its own inside the text, whereas the image share
  // below passes it in a separate field.
  EXPECT_EQ(sent.text, "Merge the same numbers to make a bigger double number.\n" + AppLinks::ShareLink());
  EXPECT_TRUE(sent.file.empty());
}

TEST_F(Sharing, ScreenshotIsWrittenAtTheEndOfTheFrameAndOverwritten) {
  InstallCapturer();
  share->ShareImg("Look at my 2048!");
  EXPECT_EQ(captures, 0);  // waits for the frame to be finished
  runner.Tick();
  const fs::path file = cache / "shared img.png";
  ASSERT_EQ(captures, 1);
  EXPECT_EQ(ReadFile(file), "PNG frame 1");
  ASSERT_TRUE(engine::ShareSheet::Last());
  EXPECT_EQ(engine::ShareSheet::Last()->file, file);
  EXPECT_EQ(engine::ShareSheet::Last()->text, "Look at my 2048!");
  EXPECT_EQ(engine::ShareSheet::Last()->link, AppLinks::ShareLink());

  // The second share uses the same file name, so "PNG frame 2" alone must be left, while the sheet
  // has opened twice.
  share->ShareImg("again");
  runner.Tick();
  EXPECT_EQ(ReadFile(file), "PNG frame 2");
  EXPECT_EQ(engine::ShareSheet::OpenCount(), 2);
}

// No capturer is installed here, so the capture fails. A share sheet must not open for a file that
// was never written.
TEST_F(Sharing, NoPictureNoShareSheet) {
  share->ShareImg("nothing draws here");
  runner.Tick();
  EXPECT_EQ(engine::ShareSheet::OpenCount(), 0);
  EXPECT_FALSE(fs::exists(cache / "shared img.png"));
}

}  // namespace
