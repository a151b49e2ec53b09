#pragma once
// Plays a round record through the headless game (the fixed step of 1/60 s, a fake clock, no
// window, no backend) and says what it came to. The game's singletons allow one scene per
// process at a time: a server runs each replay in a worker process of its own (ReplayWorker).
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardBlock.h"
#include "data/RoundRecord.h"

namespace vorrel::replay {

struct ReplayResult {
  // Empty when the round ended within the record; else why the replay stopped.
  std::string error;
  bool outOfCpu = false;   // stopped at the CPU-time limit
  bool tooLong = false;    // the record goes on past the replayed round's end
  int score = 0;
  uint32_t endTick = 0;
  uint32_t clockTicks = 0;
  std::vector<BoardBlock> board;  // resting blocks by cell index at the end
  // What the replayed round itself recorded (the same record, when it replays as claimed).
  RoundRecord replayed;
};

// `cpuSeconds` > 0: the replay stops once this thread has used that much CPU time.
ReplayResult Replay(const RoundRecord& record, double cpuSeconds = 0);

// Whether a replay agrees with the record's claims: its score, end frame, clock frames and shots.
bool Matches(const RoundRecord& record, const ReplayResult& result);

// The board as text, one "index:number[c]" per resting block (c: it carries a coin).
std::string BoardText(const std::vector<BoardBlock>& board);

}  // namespace vorrel::replay
