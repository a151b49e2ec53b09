// Rounds the game played replay, in a fresh scene, to the same score, board and end frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "replay/RoundPlayer.h"
#include "replay/RoundReplay.h"

namespace {

using replaytest::PlayedRound;
using replaytest::RoundPlayer;
using vorrel::replay::BoardText;
using vorrel::replay::Replay;

// VORREL_REPLAY_ROUNDS sets how many rounds (1,000 take about 80 s; see README).
int RoundCount() {
  const char* text = std::getenv("VORREL_REPLAY_ROUNDS");
  return text ? std::max(1, std::atoi(text)) : 24;
}

// The game keeps one scene per process: the rounds are all played first, in one scene, then each
// replayed in a scene of its own.
TEST(RoundReplay, SeededRoundsReplayToTheGamesOwnResult) {
  const int rounds = RoundCount();
  const auto start = std::chrono::steady_clock::now();
  std::vector<PlayedRound> played;
  {
    RoundPlayer player(2048);
    for (int i = 0; i < rounds; ++i)
      played.push_back(player.Play(i % 3 + 1, 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(i + 1), i % 25 == 7));
  }
  const auto middle = std::chrono::steady_clock::now();
  int scored = 0, heldAtStart = 0;
  for (int i = 0; i < rounds; ++i) {
    const RoundRecord& record = played[i].record;
    ASSERT_EQ(record.seed, 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(i + 1));
    if (record.score > 0) ++scored;
    if (record.touchActive) ++heldAtStart;
    if (std::getenv("VORREL_REPLAY_SHOW"))
      std::printf("round %d: score %d, end frame %u, clock frames %u, %zu inputs, %d shots\n", i, record.score,
                  record.endTick, record.clockTicks, record.inputs.size(), record.shots);
    // Through the encoding, as the server receives it.
    std::string error;
    const auto decoded = DecodeRoundRecord(EncodeRoundRecord(record), &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(*decoded, record);
    const vorrel::replay::ReplayResult result = Replay(*decoded);
    ASSERT_EQ(result.error, "") << "round " << i;
    EXPECT_EQ(result.score, record.score) << "round " << i;
    EXPECT_EQ(result.endTick, record.endTick) << "round " << i;
    EXPECT_EQ(result.clockTicks, record.clockTicks) << "round " << i;
    EXPECT_EQ(BoardText(result.board), BoardText(played[i].board)) << "round " << i;
    EXPECT_EQ(result.replayed.inputs, record.inputs) << "round " << i;
    EXPECT_EQ(result.replayed.shots, record.shots) << "round " << i;
    EXPECT_EQ(result.replayed.shotDigest, record.shotDigest) << "round " << i;
    EXPECT_TRUE(vorrel::replay::Matches(record, result)) << "round " << i;
    if (HasFailure()) return;
  }
  // The rounds were played, not idled through.
  EXPECT_GT(scored, rounds / 2);
  // Some rounds began with the finger already down (the replay starts from it).
  if (rounds >= 24) {
    EXPECT_GT(heldAtStart, 0);
  }
  const auto end = std::chrono::steady_clock::now();
  std::printf("%d rounds: played in %.1f s, replayed in %.1f s\n", rounds,
              std::chrono::duration<double>(middle - start).count(), std::chrono::duration<double>(end - middle).count());
}

}  // namespace
