// scripts/setup against stand-ins for the package tools (on PATH before the real ones), so that
// nothing is installed: every package reads as missing, and the first apt-get finds the package
// lock held by another install.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Each test gets its own temporary folder of fake tools. Setup puts that folder first on PATH, the
// fake apt-get appends its arguments to the file "calls", and Calls reads them back. The log and
// the "busy-once" marker live as long as the folder, so a second Setup in the same test adds to
// the log and no longer meets the busy lock.
struct SetupTest : ::testing::Test {
  fs::path folder;
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorrel-setup-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so folder can only be taken from pattern
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Tool("dpkg-query", "exit 1");
    // Runs its arguments with the same PATH, so a call through sudo still reaches the fake
    // apt-get.
    Tool("sudo", "exec \"$@\"");
    // Busy the first time, as apt-get is while another install runs; fine afterwards.
    Tool("apt-get", "echo \"$*\" >> " + (folder / "calls").string() + "\n"
                    "if [ ! -e " + (folder / "busy-once").string() + " ]; then\n"
                    "  touch " + (folder / "busy-once").string() + "\n"
                    "  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)' >&2\n"
                    "  exit 100\n"
                    "fi");
  }
  void TearDown() override {
    // The error_code overload reports a failed removal through ec instead of throwing.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void Tool(const std::string& name, const std::string& body) const {
    const fs::path file = folder / name;
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before it is made executable and run.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  int Setup(const std::string& args) const {
    const std::string command = "PATH=" + folder.string() + ":$PATH VORREL_SETUP_LOCK_WAIT=20 " +
                                std::string(VORREL_SOURCE_DIR) + "/scripts/setup " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // system returns a wait status, not an exit code; -1 stands for a run that did not exit
    // normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Calls() const {
    std::ifstream in(folder / "calls");
    // Gives an empty string when apt-get was never called and the file does not exist.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(SetupTest, WaitsForAnotherInstallToReleaseTheLock) {
  ASSERT_EQ(Setup(""), 0);
  const std::string calls = Calls();
  // The fake logs its arguments before it fails, so the refused "update" is the first match and
  // the retry has to appear as a second one.
  const size_t first = calls.find("update");
  ASSERT_NE(first, std::string::npos) << calls;
  EXPECT_NE(calls.find("update", first + 1), std::string::npos) << "tried again after the wait: " << calls;
  EXPECT_NE(calls.find("install"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("clang"), std::string::npos) << "the fuzz build's compiler only when asked for";
}

TEST_F(SetupTest, FuzzAddsClangAndOtherArgumentsAreRefused) {
  ASSERT_EQ(Setup("fuzz"), 0);
  EXPECT_NE(Calls().find("libclang-rt-14-dev"), std::string::npos) << Calls();
  ASSERT_EQ(Setup("shots"), 0);
  // Looks for a package that the fuzz run's checks do not cover, because the log still holds that
  // run's calls.
  EXPECT_NE(Calls().find("imagemagick"), std::string::npos) << Calls();
  EXPECT_EQ(Setup("everything"), 2);
}

}  // namespace
