#pragma once
// Tournament rounds played the way the game plays them: one scene for many rounds in a row (its
// pools and sources warm from the rounds before), the boost screen's play tapped, the countdown
// run, then seeded random drags released at seeded random moments until the round ends. Each
// round leaves the record the game took, its resting board at the end and its score.
#include <memory>
#include <vector>

#include "board/BoardBlock.h"
#include "data/RoundRecord.h"
#include "platform/HeadlessRunner.h"
#include "platform/Random.h"

namespace replaytest {

struct PlayedRound {
  RoundRecord record;
  std::vector<BoardBlock> board;
  int shots = 0;
};

class RoundPlayer {
 public:
  explicit RoundPlayer(uint64_t seed, int width = 540, int height = 960);
  ~RoundPlayer();
  // Plays round `round` (1..3) on `ticket`'s seed, ticket and version; `idle`: no shot at all.
  PlayedRound Play(int round, const RoundRecord& ticket, bool idle = false);
  // The same on a seed alone.
  PlayedRound Play(int round, uint64_t roundSeed, bool idle = false);

 private:
  void Shoot();
  std::unique_ptr<engine::HeadlessRunner> m_Runner;
  engine::Random m_Random;
};

}  // namespace replaytest
