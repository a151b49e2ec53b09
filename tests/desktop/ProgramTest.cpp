// The vorrel program itself: a screenshot drawn with no display, its options and their bad
// values, and the folders it may and may not touch. Every run gets its own home folder.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RunCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

const std::string kProgram = std::string(VORREL_BINARY_DIR) + "/src/desktop/vorrel";

struct ProgramTest : ::testing::Test {
  fs::path home;
  std::string out;  // what the last run printed on stdout

  void SetUp() override {
    if (!fs::exists(kProgram)) GTEST_SKIP() << "vorrel is not built";
    std::string pattern = (fs::temp_directory_path() / "vorrel-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    if (!home.empty()) fs::remove_all(home, ec);
  }
  // Runs vorrel with `args` and no display (SDL's dummy video driver unless `namedDriver` is
  // false); its exit status, or -1 when it did not exit (a crash, an abort).
  int Run(const std::string& args, bool namedDriver = true, const std::string& errorsTo = "/dev/null") {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CACHE_HOME ") +
                                (namedDriver ? "SDL_VIDEODRIVER=dummy" : "-u SDL_VIDEODRIVER") +
                                " HOME=" + home.string() + " SDL_AUDIODRIVER=dummy " + kProgram + " " + args +
                                " 2>" + errorsTo;
    return RunCommand(command, out);
  }
  // Runs vorrel like Run, with what it wrote on stderr in `err`.
  int RunKeepingErrors(const std::string& args) {
    const fs::path errors = home.parent_path() / (home.filename().string() + ".err");
    const int status = Run(args, true, errors.string());
    err = ReadText(errors);
    fs::remove(errors);
    return status;
  }
  static std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string err;
  bool HomeIsEmpty() const { return fs::is_empty(home); }
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(ProgramTest, ScreenshotWithoutADisplayTouchesNoFolderButItsOwn) {
  const fs::path file = home / "shot.png";
  ASSERT_EQ(Run("--screenshot " + file.string() + " --frames 3 --size 360x640 --script 'tap MapPoint20'"), 0);
  SDL_Surface* s = IMG_Load(file.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 360);
  EXPECT_EQ(s->h, 640);
  SDL_FreeSurface(s);
  fs::remove(file);
  EXPECT_TRUE(HomeIsEmpty()) << "a screenshot without --data-dir keeps the preferences in memory";

  EXPECT_EQ(Run("--screenshot " + file.string() + " --script 'tap NoSuchObject'"), 2);
  EXPECT_EQ(Run("--screenshot /no/such/folder/x.png"), 1) << "a shot that cannot be written fails";
}

TEST_F(ProgramTest, ADataFolderThatCannotBeWrittenStopsTheGameBeforeItPlays) {
  const fs::path shot = home / "shot.png";
  const fs::path notAFolder = home / "file";
  std::ofstream(notAFolder) << "x";
  for (const std::string& folder : {notAFolder.string(), std::string("/proc")})
    EXPECT_EQ(Run("--screenshot " + shot.string() + " --data-dir " + folder), 2) << folder;
  EXPECT_FALSE(fs::exists(shot));
}

// Player data that is there but cannot be opened (a link to itself: nobody can, root neither) is
// the player's all the same: the game stops before it plays and leaves the folder as it was.
TEST_F(ProgramTest, PlayerDataThatCannotBeOpenedStopsTheGameAndIsLeftAsItIs) {
  const fs::path data = home / "data";
  fs::create_directories(data);
  fs::create_symlink("prefs.json", data / "prefs.json");
  EXPECT_EQ(Run("--screenshot " + (home / "shot.png").string() + " --data-dir " + data.string()), 2);
  EXPECT_TRUE(fs::is_symlink(data / "prefs.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(home / "shot.png"));
}

TEST_F(ProgramTest, AFolderNamedLikeTheStoreIsMovedAsideAndTheGameRuns) {
  const fs::path data = home / "data";
  fs::create_directories(data / "prefs.json");
  EXPECT_EQ(Run("--screenshot " + (home / "shot.png").string() + " --data-dir=" + data.string()), 0);
  bool aside = false;
  for (const auto& entry : fs::directory_iterator(data))
    aside = aside || entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
  EXPECT_TRUE(aside);
}

TEST_F(ProgramTest, WithoutADisplayTheWindowGameSaysSoAndStops) {
  const std::string data = " --data-dir " + (home / "data").string();
  EXPECT_EQ(Run("--quit-after 0.2" + data, false), 1);
  EXPECT_EQ(Run("--quit-after 0.2" + data), 0) << "a driver asked for is taken";
}

// On a virtual X screen (no DRI2, DRI3 or NV-GLX) the very first launch takes the software
// renderer without loading a GL driver to find out: that load cost a first launch about 100 ms.
TEST_F(ProgramTest, AFirstLaunchOnADisplayWithoutAGpuLoadsNoGlDriver) {
  if (RunCommand("command -v xvfb-run >/dev/null", out) != 0) GTEST_SKIP() << "no xvfb-run";
  const fs::path data = home / "data";
  const std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LIBGL_ALWAYS_SOFTWARE HOME=" +
                              home.string() + " SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 600x1000x24' " +
                              kProgram + " --data-dir " + data.string() + " --quit-after 0.3 2>&1";
  ASSERT_EQ(RunCommand(command, out), 0) << out;
  EXPECT_NE(out.find("this display has no GPU to draw with"), std::string::npos) << out;
  EXPECT_EQ(out.find("the GL driver draws on the CPU"), std::string::npos) << "the driver was loaded: " << out;
  EXPECT_NE(out.find("first frame (window)"), std::string::npos) << out;
}

TEST_F(ProgramTest, OptionsAndTheirValuesAreCheckedWhole) {
  ASSERT_EQ(Run("--help"), 0);
  EXPECT_NE(out.find("usage: vorrel"), std::string::npos) << out;
  const std::string shot = " --screenshot " + (home / "x.png").string();
  for (const std::string bad :
       {"--no-such-option", "--lang fr", "--frames 5x", "--frames 0", "--size 360", "--size 360x640x", "--seed -1",
        "--gallery 3", "--quit-after soon", "--data-dir"})
    EXPECT_EQ(Run(bad + shot), 2) << bad;
  EXPECT_TRUE(HomeIsEmpty());
}

// The README and the documents it links are where a new player looks first: every option the
// program knows is described there (the README's script example is played in ScriptTest).
TEST_F(ProgramTest, TheReadmeNamesEveryOption) {
  ASSERT_EQ(Run("--help"), 0);
  std::string docs = ReadFile(std::string(VORREL_SOURCE_DIR) + "/README.md");
  for (const auto& entry : fs::directory_iterator(std::string(VORREL_SOURCE_DIR) + "/docs"))
    if (entry.path().extension() == ".md") docs += ReadFile(entry.path());
  const std::regex option("--[a-z][a-z-]+");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), option); it != std::sregex_iterator(); ++it)
    EXPECT_NE(docs.find(it->str()), std::string::npos) << it->str() << " is not in the README or docs/";
}

// What the terminal shows: the line of a picture written, the valid names after an unknown
// screen, the path at fault for a data folder that cannot be made, and no line about a service
// that is off on purpose.
TEST_F(ProgramTest, MessagesSayWhatHappenedAndWhatToDo) {
  const std::string shot = (home / "shot.png").string();
  std::ofstream(home / "file") << "x";
  const struct {
    std::string args;
    int status;
    std::vector<std::string> shown, notShown;
  } cases[] = {
      {"--screenshot " + shot, 0, {"screenshot: wrote " + shot}, {"PluginManager", "Vibration"}},
      {"--screenshot " + shot + " --screen NoSuchUI", 2, {"no screen NoSuchUI", "TitleUI", "RankUI.empty"}, {}},
      {"--screenshot " + shot + " --data-dir " + (home / "file" / "sub").string(), 2,
       {(home / "file").string() + " is not a folder"}, {"sub: it is not a folder"}},
      {"--frames 5x", 2, {"--frames wants 1 to 100000", "vorrel --help"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunKeepingErrors(c.args), c.status) << c.args << "\n" << err;
    for (const std::string& line : c.shown) EXPECT_NE(err.find(line), std::string::npos) << c.args << "\n" << err;
    for (const std::string& line : c.notShown) EXPECT_EQ(err.find(line), std::string::npos) << c.args << "\n" << err;
  }
}

// A window where no sound card answers: the sound library's own lines stay out of the terminal,
// and the game's one line says how to see them.
TEST_F(ProgramTest, TheSoundLibrarysOwnMessagesStayOutOfThePlayersTerminal) {
  if (RunCommand("command -v xvfb-run >/dev/null", out) != 0) GTEST_SKIP() << "no xvfb-run";
  const std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR "
                              "-u VORREL_VERBOSE HOME=" + home.string() +
                              " xvfb-run -a -s '-screen 0 600x1000x24' " + kProgram + " --data-dir " +
                              (home / "data").string() + " --quit-after 0.3 2>&1";
  ASSERT_EQ(RunCommand(command, out), 0) << out;
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
  EXPECT_EQ(out.find("XDG_RUNTIME_DIR"), std::string::npos) << out;
  if (out.find("audio: no sound") != std::string::npos) {
    EXPECT_NE(out.find("VORREL_VERBOSE=1"), std::string::npos) << out;
  }
}
