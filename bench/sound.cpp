// The sounds' costs: making every effect (done once, off the main thread), streaming a second
// of each music (done while it plays, on the main thread), and how long quitting waits for the
// effect maker when the game ends while it is still at work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "desktop/ClipLoader.h"
#include "desktop/Music.h"
#include "desktop/Synth.h"

static void BM_SynthesiseEffects(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& name : desktop::EffectNames()) benchmark::DoNotOptimize(desktop::SynthesiseEffect(name));
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

// One second of music, in the mixer's 512-frame blocks: the time per second is the share of one
// core it takes (10 ms: 1 %).
static void BM_MusicSecond(benchmark::State& state) {
  const desktop::Clip c = desktop::MusicClip(state.range(0) ? desktop::kGameMusicClip : desktop::kMusicClip);
  std::vector<float> block(2 * 512);
  uint64_t at = 0;
  for (auto _ : state) {
    for (int i = 0; i < 44100 / 512; ++i, at += 512) c.stream->Render(at, 512, block.data());
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_MusicSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Quitting `range` ms after the loader started: the time the loader's end takes.
static void BM_QuitWhileMakingSounds(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    desktop::Mixer mixer;
    auto* loader = new desktop::ClipLoader(mixer);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    state.ResumeTiming();
    delete loader;
  }
}
BENCHMARK(BM_QuitWhileMakingSounds)->Arg(5)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(10);
