#pragma once
// What the service asks of a round replay, owned here so that the core stays on the platform
// layer: the checker (src/replay, which links the game) decodes a record, replays it and
// answers with what the record claims and what the replay came to. The service decides.
#include <cstdint>
#include <string>

namespace vorrel::server {

// A round's own limits: its clock runs 180 s at 60 frames a second (a frame's rounding may add
// one), and with its pauses it may last 30 minutes. A record that claims more is refused
// without a replay, and a replay never runs past them, whatever the record claims.
constexpr uint32_t kRoundClockTicks = 180 * 60 + 1;
constexpr uint32_t kMaxRoundTicks = 30 * 60 * 60;

struct RoundVerdict {
  enum class Outcome {
    Replayed,   // the replay ran to the round's end: see `matches`
    Malformed,  // not a round record
    TooLong,    // the record goes on past the end of its replayed round
    OverLimit,  // the replay went over its CPU time, or the worker failed
    OverLength, // the record claims more frames than a round has: not replayed
  };
  Outcome outcome = Outcome::Malformed;
  std::string message;  // for the log and the refusal
  // What the record names.
  std::string ticket;
  uint64_t seed = 0;
  int round = 0;
  int64_t version = 0;
  int claimedScore = 0;
  uint32_t endTick = 0;
  uint32_t claimedClockTicks = 0;  // the frames its round's clock ran
  // What the replay came to (Replayed only): its score, the frames its clock ran, whether score,
  // end frame and clock frames are the record's, and the end board as text.
  int score = 0;
  uint32_t clockTicks = 0;
  bool matches = false;
  std::string board;
};

class RoundChecker {
 public:
  virtual ~RoundChecker() = default;
  // `record` is the record's bytes; the replay stops after `cpuSeconds` of CPU time. Called from
  // the replay pool's threads, one call per thread at a time.
  virtual RoundVerdict Check(const std::string& record, double cpuSeconds) = 0;
};

}  // namespace vorrel::server
