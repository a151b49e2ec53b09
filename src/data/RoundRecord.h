#pragma once
// A tournament round as its seed and its inputs: what the game hands the server at the round's
// end and what the server replays. The encoding is a small versioned binary (magic "VRR", a
// version byte, unsigned LEB128 integers, floats as their 4 raw bytes): a round of three minutes
// is a few kilobytes, positions come back bit for bit (text would round them) and it is read in
// one pass without a parser. The server receives it base64-encoded inside its JSON request.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

struct RoundInput {
  uint32_t tick = 0;  // frames after the round began (1 is the first frame of play)
  engine::InputEvent event;
  bool operator==(const RoundInput&) const = default;
};

struct RoundRecord {
  static constexpr uint8_t kFormat = 1;
  // The longest a round may last with its pauses (frames, 30 minutes): the server refuses a
  // longer record.
  static constexpr uint32_t kMaxFrames = 30 * 60 * 60;

  // The round's ticket ("" offline: the round cannot be verified) and what it named.
  std::string ticket;
  uint64_t seed = 0;
  int round = 1;
  int64_t tournamentVersion = 0;
  // The screen the touches were taken on (pixels) and what the player brought into the round.
  int width = 540, height = 960;
  int hammer = 0, changer = 0;
  bool nextBlock = false;
  // The finger down at the moment the round began, if any.
  bool touchActive = false;
  engine::Touch touch;
  // The inputs, ordered by tick.
  std::vector<RoundInput> inputs;
  // What the game's own run came to: the score, the frame the round ended on and the frames
  // its clock ran.
  int score = 0;
  uint32_t endTick = 0;
  uint32_t clockTicks = 0;
  // Every block fired (its frame, number, direction and target cell) folded into one digest: a
  // record whose inputs were moved or changed replays to other shots even where the score and the
  // end come out the same.
  uint64_t shotDigest = 0;
  int shots = 0;

  bool operator==(const RoundRecord&) const = default;
};

std::string EncodeRoundRecord(const RoundRecord& record);
// nullopt, with the reason in `error`, for bytes that are not a whole record of a known format
// (cut short, trailing bytes, a number out of range, ticks out of order, more than `maxInputs`).
std::optional<RoundRecord> DecodeRoundRecord(const std::string& bytes, std::string* error,
                                             size_t maxInputs = 1u << 20);
