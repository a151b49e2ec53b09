// Launch to first frame: the program started as a player starts it, timed from the start of the
// process until it reports its first frame on stderr ("first frame (...)": drawn offscreen, or
// presented in the window). Offscreen always; in
// a window only where a display is there (scripts/startup-bench runs both under Xvfb). The goal
// is under 150 ms.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with `args`; the seconds until its first-frame line, or a negative number.
double TimeToFirstFrame(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  if (rc == 0) {
    FILE* err = fdopen(out[0], "r");
    char line[512];
    while (err && std::fgets(line, sizeof line, err)) {
      if (std::string(line).rfind("first frame", 0) == 0) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        break;
      }
    }
    kill(pid, SIGTERM);  // the window would stay up; the shot is already drawn
    waitpid(pid, nullptr, 0);
    if (err) std::fclose(err);
  } else {
    close(out[0]);
  }
  return seconds;
}

void Run(benchmark::State& state, const std::function<std::vector<std::string>()>& args) {
  for (auto _ : state) {
    const double s = TimeToFirstFrame(args());
    if (s < 0) {
      state.SkipWithError("the program reported no first frame");
      return;
    }
    state.SetIterationTime(s);
  }
}

// The program under test: the build's, or another given in VORREL_PROGRAM (an older build, to
// compare).
std::string Program() {
  const char* other = std::getenv("VORREL_PROGRAM");
  return other && *other ? other : VORREL_PROGRAM;
}

std::string TempDir() {
  char dir[] = "/tmp/vorrel-startup-XXXXXX";
  return mkdtemp(dir) ? dir : "/tmp";
}

void BM_LaunchToFirstFrameOffscreen(benchmark::State& state) {
  const std::string dir = TempDir();
  Run(state, [&] { return std::vector<std::string>{Program(), "--screenshot", dir + "/shot.png", "--frames", "1"}; });
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToFirstFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display (run under xvfb-run)");
  return false;
}

void BM_LaunchToFirstFrameWindow(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  // One data folder for every launch, as a player has: from the second launch on, what the
  // first one found and stored applies.
  const std::string dir = TempDir();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Run(state, [&] { return std::vector<std::string>{Program(), "--data-dir", dir, "--quit-after", "0.2"}; });
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToFirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A first launch every time: a fresh data folder (no stored player, no local backend file, no
// renderer finding).
void BM_FirstLaunchToFirstFrameWindow(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> dirs;
  Run(state, [&] {
    dirs.push_back(TempDir());
    return std::vector<std::string>{Program(), "--data-dir", dirs.back(), "--quit-after", "0.2"};
  });
  for (const auto& d : dirs) std::filesystem::remove_all(d);
}
BENCHMARK(BM_FirstLaunchToFirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
