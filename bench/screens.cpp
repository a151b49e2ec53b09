// Opening a pop-up in the game's scene: each frame of its opening look (the panel rising, the
// backdrop fading in), drawn with the software renderer at 540 x 960 after the screen has been
// seen once. "worst" is the slowest frame of the openings, "mean" their average, "open" a
// frame with the screen open and settled, "steady" a frame of the game with no screen open; the frame budget at 60 frames per second is 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

}  // namespace
