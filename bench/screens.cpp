// The game's screens drawn with the software renderer at 540 x 960; the frame budget at 60 frames
// per second is 16.7 ms.
//
// BM_SteadyBoard: a game in play with no screen open. BM_Screen/NAME: each set-up of the screen
// table (NAME as `vorrel --screenshot --screen NAME` takes it), opened and settled as the
// screenshots take it, then one frame after another with the scene ticking between them (what
// animates under a pop-up is drawn again), the set-up made again every 600 frames (10 s of play). `frame_ms` is the mean cost of one drawn frame (the
// draw alone); at the end each screen's ratio to the steady board is printed to stderr, so
// `--benchmark_format=json` on stdout stays whole.
//
// BM_PopupOpening: each frame of a pop-up's opening look (the panel rising, the backdrop fading
// in) after the screen has been seen once. "worst" is the slowest frame of the openings, "mean"
// their average, "open" a frame with the screen open and settled, "steady" a frame of the game
// with no screen open.
//
// VORREL_BENCH_PLAIN=1 draws without the renderer's savings (no culling, no retained layer, no
// composed panels), about as the frames were drawn before them, for a comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/screens/ScreenShots.h"
#include "desktop/Offscreen.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Vibration.h"
#include "platform/store/PreferenceStore.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

constexpr float kStep = 1.0f / 60;

void Prepare(desktop::Offscreen& out) {
  if (const char* plain = std::getenv("VORREL_BENCH_PLAIN"); plain && *plain && *plain != '0')
    out.renderer().SetSavings({false, false, false});
}

void BM_PopupOpening(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::MemoryPreferenceStore prefs;
  engine::FakeVibration vibration;
  engine::Scene scene;
  scene.SetPrefs(&prefs);
  scene.screen().width = 540;
  scene.screen().height = 960;
  app::AppOptions options;
  options.vibration = &vibration;
  app::BuildScene(scene, options);
  desktop::Offscreen out(540, 960);
  Prepare(out);
  for (int i = 0; i < 45; ++i) scene.Tick(kStep);
  if (!app::OpenScreenForShot(scene, "GameUI")) {
    state.SkipWithError("no game");
    return;
  }
  const int frames = static_cast<int>(UIExtension::kTransitionSeconds / kStep) + 2;
  double shown = 0;  // frames with the screen open, its look settled
  auto cycle = [&](double& worst, double& total) {
    UIManager::Instance->Open(ScreenId::Pause);
    for (int i = 0; i < frames; ++i) {
      scene.Tick(kStep);
      const auto t0 = std::chrono::steady_clock::now();
      out.Draw(scene);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      worst = std::max(worst, s);
      total += s;
    }
    for (int i = 0; i < frames; ++i) {
      scene.Tick(kStep);
      const auto t0 = std::chrono::steady_clock::now();
      out.Draw(scene);
      shown += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    UIManager::Instance->Close(ScreenId::Pause);
    for (int i = 0; i < frames; ++i) {
      scene.Tick(kStep);
      out.Draw(scene);
    }
  };
  // The scene's first frame and the screen's first opening paint their pictures.
  out.Draw(scene);
  double worst = 0, total = 0;
  cycle(worst, total);
  worst = total = shown = 0;
  for (auto _ : state) cycle(worst, total);
  double steady = 0;
  for (int i = 0; i < frames; ++i) {
    scene.Tick(kStep);
    const auto t0 = std::chrono::steady_clock::now();
    out.Draw(scene);
    steady += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["steady_ms"] = steady * 1000 / frames;
  state.counters["open_ms"] = shown * 1000 / (static_cast<double>(state.iterations()) * frames);
  state.counters["worst_ms"] = worst * 1000;
  state.counters["mean_ms"] = total * 1000 / (static_cast<double>(state.iterations()) * frames);
}
BENCHMARK(BM_PopupOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

constexpr int kStartUpFrames = 45, kSettleFrames = 100;  // as the screenshots take them
constexpr int kWarmFrames = 30;  // pictures under a cover are painted a little each frame
constexpr int kFramesPerScene = 600;  // timed frames (10 s) before the set-up is made again

std::map<std::string, double>& FrameMs() {
  static std::map<std::string, double> ms;
  return ms;
}

// A scene at the given set-up ("" for the board with no screen open), settled and drawn until
// its pictures are painted.
struct ScreenScene {
  engine::MemoryPreferenceStore prefs;
  engine::FakeVibration vibration;
  engine::Scene scene;
  std::unique_ptr<desktop::Offscreen> out;
  int frames = 0;  // timed so far

  bool Open(const std::string& shot) {
    scene.SetPrefs(&prefs);
    scene.screen().width = 540;
    scene.screen().height = 960;
    app::AppOptions options;
    options.seed = 0;
    options.vibration = &vibration;
    app::BuildScene(scene, options);
    out = std::make_unique<desktop::Offscreen>(540, 960);
    Prepare(*out);
    for (int i = 0; i < kStartUpFrames; ++i) scene.Tick(kStep);
    if (!app::OpenScreenForShot(scene, shot)) return false;
    for (int i = 0; i < kSettleFrames; ++i) scene.Tick(kStep);
    for (int i = 0; i < kWarmFrames; ++i) {
      scene.Tick(kStep);
      out->Draw(scene);
    }
    return true;
  }
};

// The scene of the set-up being timed, kept across the runs Google Benchmark makes of one
// benchmark (one scene at a time: the game's managers are single instances); `fresh` builds it
// again.
ScreenScene* SceneFor(const std::string& shot, bool fresh = false) {
  static std::unique_ptr<ScreenScene> current;
  static std::string currentShot;
  if (current && currentShot == shot && !fresh) return current.get();
  current.reset();
  auto s = std::make_unique<ScreenScene>();
  if (!s->Open(shot)) return nullptr;
  current = std::move(s);
  currentShot = shot;
  return current.get();
}

void TimeScreen(benchmark::State& state, const std::string& shot, const std::string& label) {
  engine::Log::SetQuiet(true);
  ScreenScene* s = SceneFor(shot);
  if (!s) {
    state.SkipWithError(("cannot open " + shot).c_str());
    return;
  }
  double total = 0;
  uint64_t redraws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A set-up is timed in its first seconds: left to run, a game goes on without its player
    // (the ceiling comes down, the game ends) and is no longer the screen it set up.
    if (s->frames >= kFramesPerScene && !(s = SceneFor(shot, true))) {
      state.SkipWithError(("cannot open " + shot).c_str());
      return;
    }
    s->scene.Tick(kStep);
    ++s->frames;
    const uint64_t before = s->out->renderer().layerRedraws();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    s->out->Draw(s->scene);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    redraws += s->out->renderer().layerRedraws() - before;
  }
  const double ms = total * 1000 / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["frame_ms"] = ms;
  // The share of frames that drew into the retained layer (in part or whole).
  state.counters["layer_redraws"] = benchmark::Counter(static_cast<double>(redraws), benchmark::Counter::kAvgIterations);
  FrameMs()[label] = ms;
}

void BM_SteadyBoard(benchmark::State& state) { TimeScreen(state, "GameUI", "SteadyBoard"); }

void RegisterScreens() {
  benchmark::RegisterBenchmark("BM_SteadyBoard", BM_SteadyBoard)->Unit(benchmark::kMillisecond);
  for (const std::string& shot : app::ShotScreens())
    benchmark::RegisterBenchmark(("BM_Screen/" + shot).c_str(),
                                 [shot](benchmark::State& state) { TimeScreen(state, shot, shot); })
        ->Unit(benchmark::kMillisecond);
}

// Each screen against the steady board, slowest first (to stderr: stdout may be JSON).
void PrintRatios() {
  const auto& ms = FrameMs();
  const auto steady = ms.find("SteadyBoard");
  if (steady == ms.end() || steady->second <= 0) return;
  std::vector<std::pair<double, std::string>> rows;
  for (const auto& [name, v] : ms)
    if (name != "SteadyBoard") rows.emplace_back(v, name);
  std::sort(rows.rbegin(), rows.rend());
  std::fprintf(stderr, "steady board: %.3f ms a frame\n", steady->second);
  for (const auto& [v, name] : rows)
    std::fprintf(stderr, "%-32s %7.3f ms  %5.2f x steady  %5.1f %% of 16.7 ms\n", name.c_str(), v, v / steady->second,
                 100 * v / 16.667);
}

}  // namespace

int main(int argc, char** argv) {
  RegisterScreens();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  return 0;
}
