// scripts/play on a machine without a display says how to run the game there before it spends a
// minute building a window nobody can open.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

int RunPlay(const std::string& args, std::string& out) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
                              std::string(VORREL_SOURCE_DIR) + "/scripts/play " + args + " 2>&1 </dev/null";
  out.clear();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Play, WithoutADisplayItSaysHowToRunHeadlessBeforeBuilding) {
  std::string out;
  EXPECT_EQ(RunPlay("--lang ko", out), 1) << out;
  for (const char* way : {"xvfb-run -a scripts/play", "--screenshot out.png", "vorrel-sim"})
    EXPECT_NE(out.find(way), std::string::npos) << way << "\n" << out;
  EXPECT_EQ(out.find("setup:"), std::string::npos) << "nothing was installed or built first: " << out;
}

}  // namespace
