// One full frame drawn with the software renderer at 540 x 960: the background, a board of 40
// cells with 35 numbered blocks, a dozen labels, a panel, a button and icons. The frame budget
// at 60 frames per second is 16.7 ms; "budget" is the share of it one frame takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "desktop/DemoScene.h"
#include "desktop/Offscreen.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/ParticleSystem.h"

namespace {

constexpr double kBudget = 1.0 / 60;

void Report(benchmark::State& state, double seconds) {
  const double perFrame = seconds / static_cast<double>(state.iterations());
  state.counters["ms"] = perFrame * 1000;
  state.counters["budget"] = perFrame / kBudget;
}

// The game's board: 35 blocks and a dozen labels.
desktop::DemoOptions BoardOptions() {
  desktop::DemoOptions options;
  options.blocks = 35;
  options.labels = 12;
  return options;
}

double TimedDraw(desktop::Offscreen& out, engine::Scene& scene) {
  const auto t0 = std::chrono::steady_clock::now();
  out.Draw(scene);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Frames drawn after a first one has painted the scene's pictures; `beforeEach` (untimed) changes
// the scene between them.
void TimeFrames(benchmark::State& state, engine::Scene& scene, const std::function<void()>& beforeEach = {}) {
  desktop::Offscreen out(540, 960);
  out.Draw(scene);
  double seconds = 0;
  for (auto _ : state) {
    if (beforeEach) beforeEach();
    seconds += TimedDraw(out, scene);
  }
  Report(state, seconds);
}

// Pictures already painted: the steady state of a game.
void BM_Frame(benchmark::State& state) {
  engine::Scene scene;
  desktop::BuildDemoScene(scene, BoardOptions());
  TimeFrames(state, scene);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// Five blocks popping in with a scale tween: their pictures are painted anew at each size.
void BM_FrameWithScaling(benchmark::State& state) {
  engine::Scene scene;
  desktop::DemoScene demo = desktop::BuildDemoScene(scene, BoardOptions());
  int frame = 0;
  TimeFrames(state, scene, [&] {
    const float s = 0.3f + 0.7f * ((frame++ % 20) / 20.0f);
    for (int i = 0; i < 5; ++i) demo.blocks[39 - i]->transform().SetLocalScale(s);
  });
}
BENCHMARK(BM_FrameWithScaling)->Unit(benchmark::kMillisecond);

// A pop-up over the board: the board dimmed by a full-screen shade, a large panel with a
// title, a text and two buttons.
void BM_FrameWithPopup(benchmark::State& state) {
  engine::Scene scene;
  desktop::DemoScene demo = desktop::BuildDemoScene(scene, BoardOptions());
  desktop::AddDemoPopup(scene, demo);
  TimeFrames(state, scene);
}
BENCHMARK(BM_FrameWithPopup)->Unit(benchmark::kMillisecond);

// Three bursts of merge particles over the board (120 particles of assorted sizes).
void BM_FrameWithParticles(benchmark::State& state) {
  engine::Scene scene;
  desktop::DemoScene demo = desktop::BuildDemoScene(scene, BoardOptions());
  std::vector<engine::ParticleSystem*> bursts;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = scene.CreateObject("Burst", demo.board);
    o->transform().SetAnchoredPosition(desktop::DemoCellPosition(1 + i, 5));
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startSize = engine::MinMax(8, 30);
    ps->startSpeed = engine::MinMax(0, 120);
    ps->shapeAngle = 180;
    ps->startColor = engine::Color::Hex(0xFFD23F);
    ps->sprite = "particle/star";
    bursts.push_back(ps);
  }
  scene.Boot();
  for (auto* ps : bursts) {
    ps->Emit(40);
    ps->Simulate(0.2f);
  }
  TimeFrames(state, scene);
}
BENCHMARK(BM_FrameWithParticles)->Unit(benchmark::kMillisecond);

// The first frame: every picture and label painted from nothing.
void BM_FirstFrame(benchmark::State& state) {
  engine::Scene scene;
  desktop::BuildDemoScene(scene, BoardOptions());
  double seconds = 0;
  for (auto _ : state) {
    desktop::Offscreen out(540, 960);
    seconds += TimedDraw(out, scene);
  }
  Report(state, seconds);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
