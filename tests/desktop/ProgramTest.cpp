// The vorrel program itself: a screenshot drawn with no display, and its bad options.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kProgram = std::string(VORREL_BINARY_DIR) + "/src/desktop/vorrel";

int RunVorrel(const std::string& args) {
  const std::string command = "env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kProgram + " " + args +
                              " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Program, ScreenshotWithoutADisplay) {
  if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "vorrel is not built";
  const auto file = std::filesystem::temp_directory_path() / ("vorrel-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_EQ(RunVorrel("--screenshot " + file.string() + " --frames 3 --size 360x640 --script 'tap MapPoint20'"), 0);
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 360);
  EXPECT_EQ(s->h, 640);
  SDL_FreeSurface(s);
  std::filesystem::remove(file);

  EXPECT_EQ(RunVorrel("--screenshot " + file.string() + " --script 'tap NoSuchObject'"), 2);
  EXPECT_EQ(RunVorrel("--no-such-option"), 2);
  EXPECT_EQ(RunVorrel("--screenshot /no/such/folder/x.png"), 1) << "a shot that cannot be written fails";
  const auto notAFolder = std::filesystem::temp_directory_path() / ("vorrel-file-" + std::to_string(::getpid()));
  { std::FILE* f = std::fopen(notAFolder.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  EXPECT_EQ(RunVorrel("--screenshot " + file.string() + " --data-dir " + notAFolder.string()), 2)
      << "a data folder that cannot be used stops the game before it plays";
  std::filesystem::remove(notAFolder);
}
