// A tournament round replayed as the server replays it (a fresh headless scene, the fixed
// step): a whole 180-s round on the clock with nobody firing, and rounds of seeded play, given
// as CPU time per 180 s of round time. Goal: under 100 ms of CPU for a 180-s round.
// Run by hand: build/bench/bench_replay
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Log.h"
#include "replay/RoundPlayer.h"
#include "replay/RoundReplay.h"

namespace {

constexpr double kRoundFrames = 180 * 60;

// Played once, before the first replay: the game's one scene a process may hold at a time.
const std::vector<replaytest::PlayedRound>& Rounds(bool idle) {
  static const auto played = [] {
    engine::Log::SetQuiet(true);
    std::vector<replaytest::PlayedRound> rounds[2];
    replaytest::RoundPlayer player(180);
    rounds[1].push_back(player.Play(1, 0x51ed27ull, true));
    for (int i = 0; i < 20; ++i) rounds[0].push_back(player.Play(i % 3 + 1, 0x9e37ull * (i + 3)));
    return std::make_pair(rounds[0], rounds[1]);
  }();
  return idle ? played.second : played.first;
}

void Replay(benchmark::State& state, bool idle) {
  const auto& rounds = Rounds(idle);
  double frames = 0;
  size_t i = 0;
  for (auto _ : state) {
    const replaytest::PlayedRound& r = rounds[i++ % rounds.size()];
    const vorrel::replay::ReplayResult result = vorrel::replay::Replay(r.record);
    if (!vorrel::replay::Matches(r.record, result)) state.SkipWithError("a round did not replay to its record");
    frames += r.record.endTick;
  }
  // CPU time of one replay scaled to a round that runs its whole 180 s, and replays a second.
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["rounds_180s_per_s"] =
      benchmark::Counter(frames / kRoundFrames, benchmark::Counter::kIsRate);
}

void BM_ReplayIdleRound(benchmark::State& state) { Replay(state, true); }
void BM_ReplayPlayedRounds(benchmark::State& state) { Replay(state, false); }
BENCHMARK(BM_ReplayIdleRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayPlayedRounds)->Unit(benchmark::kMillisecond);

}  // namespace
