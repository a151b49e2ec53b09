// scripts/tournament-day checks its tools before it starts anything, and whichever way it ends
// (here: the window's picture cannot be taken) stops the server and the game it started.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

const std::string kScript = std::string(VORREL_SOURCE_DIR) + "/scripts/tournament-day";

struct TournamentDay : ::testing::Test {
  fs::path folder;
  std::string err;
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorrel-tday-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = fs::canonical(pattern);
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "tmp");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void Tool(const std::string& name, const std::string& body) const {
    const fs::path file = folder / "bin" / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  // Runs the script with `path` as PATH and the build's programs; its exit status.
  int Run(const std::string& path) {
    const std::string command = "timeout 120 env PATH=" + path + " TMPDIR=" + (folder / "tmp").string() +
                                " VORREL_BUILD=" VORREL_BINARY_DIR " " + kScript + " " +
                                (folder / "out").string() + " >/dev/null 2>" + (folder / "err").string();
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "err");
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Processes whose working folder is inside the test's folder (the script runs both there).
  int Leftovers() const {
    int found = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
      std::error_code ec;
      const fs::path cwd = fs::read_symlink(entry.path() / "cwd", ec);
      if (!ec && cwd.string().rfind(folder.string(), 0) == 0) ++found;
    }
    return found;
  }
};

TEST_F(TournamentDay, AMissingToolIsNamedBeforeAnythingStarts) {
  // Only what the script needs to get to its check.
  for (const char* tool : {"bash", "dirname"})
    for (const char* dir : {"/usr/bin", "/bin"})
      if (fs::exists(fs::path(dir) / tool)) {
        fs::create_symlink(fs::path(dir) / tool, folder / "bin" / tool);
        break;
      }
  EXPECT_EQ(Run((folder / "bin").string()), 1) << err;
  EXPECT_NE(err.find("import"), std::string::npos) << err;
  EXPECT_NE(err.find("scripts/setup shots"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(folder / "out")) << "nothing is made before the check";
}

TEST_F(TournamentDay, AFailedStepLeavesNoServerOrGameRunning) {
  for (const char* tool : {"xvfb-run", "xdotool"})
    if (std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) != 0) GTEST_SKIP() << "no " << tool;
  if (!fs::exists(VORREL_BINARY_DIR "/src/desktop/vorrel")) GTEST_SKIP() << "vorrel is not built";
  Tool("import", "echo 'import: cannot take the picture' >&2; exit 1");
  Tool("curl", "exit 0");
  EXPECT_NE(Run((folder / "bin").string() + ":" + std::getenv("PATH")), 0) << err;
  ASSERT_NE(err.find("cannot take the picture"), std::string::npos) << "it got as far as the first picture: " << err;
  int left = 0;
  for (int i = 0; i < 50 && (left = Leftovers()) > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(left, 0) << "a server or game still runs in " << folder << "\n" << err;
}

}  // namespace
