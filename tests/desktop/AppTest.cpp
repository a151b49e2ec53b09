// The program's options, the letterbox and the seed of a launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "desktop/DesktopApp.h"

using namespace desktop;

// Checks three pure decisions made at launch: where the picture sits in a window, which seed the
// game gets, and which command lines are accepted. The option tests hand ParseOptions an argument
// list shaped like main's, with the program name put in front.
TEST(DesktopApp, LetterboxKeepsAPhoneShape) {
  // At 1200x800 the width is held to 800 * 3 / 4 = 600, leaving (1200 - 600) / 2 = 300 on each
  // side. At 400x1200 the height is held to 400 * 21.6 / 9 = 960, leaving 120 above and below.
  // 768x1024 is exactly 3:4 and gets no bars.
  struct Case {
    int w, h;
    SDL_Rect want;
  } const cases[] = {
      {540, 960, {0, 0, 540, 960}},     {1080, 1920, {0, 0, 1080, 1920}},
      {1200, 800, {300, 0, 600, 800}},  // wider than 3:4: bars left and right
      {400, 1200, {0, 120, 400, 960}},  // taller than 9:21.6: bars above and below
      {768, 1024, {0, 0, 768, 1024}},
  };
  for (const auto& c : cases) {
    const SDL_Rect r = LetterboxViewport(c.w, c.h);
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

// Each launch of the game deals its own blocks; --seed replays one; a screenshot stays the same.
TEST(DesktopApp, GameSeed) {
  auto parse = [](std::vector<const char*> args) {
    args.insert(args.begin(), "vorrel");
    Options o;
    std::string error;
    EXPECT_TRUE(ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), o, error)) << error;
    return o;
  };
  // An explicit --seed wins even with --screenshot; a screenshot alone gives 0; otherwise the
  // clock value is used, with 0 raised to 1.
  const struct {
    std::vector<const char*> args;
    unsigned long long clock, seed;
  } cases[] = {
      {{}, 1766650000123456789ull, 1766650000123456789ull},
      {{}, 1766650000987654321ull, 1766650000987654321ull},
      {{}, 0, 1},  // never the "fixed seed" value
      {{"--seed", "42"}, 1766650000123456789ull, 42},
      {{"--screenshot", "a.png"}, 1766650000123456789ull, 0},
      {{"--screenshot", "a.png", "--seed", "42"}, 1766650000123456789ull, 42},
  };
  for (const auto& c : cases) EXPECT_EQ(GameSeed(parse(c.args), c.clock), c.seed) << c.args.size() << " " << c.clock;
}

TEST(DesktopApp, Options) {
  auto parse = [](std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "vorrel");
    return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), o, error);
  };
  Options o;
  std::string error;
  ASSERT_TRUE(parse({"--screenshot", "a.png", "--frames", "30", "--size", "720x1280", "--lang", "ko"}, o, error));
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.language, "ko");
  for (std::vector<const char*> bad : {std::vector<const char*>{"--frames", "0"}, {"--size", "12"}, {"--size"},
                                       {"--bogus"}, {"--shot-after", "2"}}) {
    // Fresh options for each bad line, so nothing parsed earlier can influence the result.
    Options b;
    error.clear();
    EXPECT_FALSE(parse(bad, b, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

// The folder options in both forms; a relative folder is taken from the working folder at once
// (the game may change it later); a missing or empty value is refused.
TEST(DesktopApp, FolderOptions) {
  auto parse = [](std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "vorrel");
    return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), o, error);
  };
  const std::string here = std::filesystem::current_path().string();
  Options o;
  std::string error;
  ASSERT_TRUE(parse({"--data-dir", "/tmp/d", "--lang", "ko", "--cache-dir=relative/c", "--asset-dir=/tmp/a"}, o, error))
      << error;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.explicitDataDir);
  EXPECT_EQ(o.cacheDir, here + "/relative/c");
  EXPECT_EQ(o.assetDir, "/tmp/a");
  EXPECT_EQ(o.language, "ko");
  for (std::vector<const char*> bad : {std::vector<const char*>{"--data-dir"}, {"--cache-dir=", "--data-dir", "x"}}) {
    Options b;
    EXPECT_FALSE(parse(bad, b, error)) << bad[0];
    EXPECT_NE(error.find(bad[0][2] == 'd' ? "--data-dir" : "--cache-dir"), std::string::npos) << error;
  }
}
