/*
 * Replays one stored round and prints what the replay gave beside what the record claims. The
 * file's text is brought to raw record bytes, decoded into a RoundRecord, run through
 * replay::Replay and judged by replay::Matches, whose answer becomes the exit code. Problems in
 * reading or decoding go to `err` and end the command before anything reaches `out`.
 */
#include "serverd/ReplayCommand.h"

#include <fstream>
#include <sstream>

#include "data/GameTypes.h"
#include "platform/Log.h"
#include "platform/codec/Codec.h"
#include "platform/store/Files.h"
#include "replay/RoundReplay.h"

namespace vorrel::server {

namespace {

// Cells are numbered row by row, so cell 7 is x 2, y 1.
constexpr int kColumns = 5;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r\n");
  const size_t last = s.find_last_not_of(" \t\r\n");
  // Text of nothing but blanks has no first character to keep and gives an empty string.
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

}  // namespace

int ReplayCommand(const std::string& file, std::ostream& out, std::ostream& err) {
  // A record is at most what a submission may carry (192 KiB, a third more as base64).
  std::string error;
  // The limit of 1 MiB leaves ample room: 192 KiB is 256 KiB as base64.
  std::optional<std::string> text = engine::files::ReadText(file, 1u << 20, &error);
  if (!text) {
    err << "vorrel-server: cannot read " << file << ": " << error << "\n";
    return 2;
  }
  std::string bytes = std::move(*text);
  // Raw records are recognised by their first bytes and left untrimmed, since a blank byte at the
  // end may be data.
  if (bytes.rfind("VRR", 0) != 0) {
    const auto decoded = engine::codec::Base64Decode(Trimmed(bytes));
    if (!decoded) {
      err << "vorrel-server: " << file << " is neither a round record nor its base64 text\n";
      return 2;
    }
    bytes = engine::codec::ToString(*decoded);
  }
  error.clear();
  const std::optional<RoundRecord> record = DecodeRoundRecord(bytes, &error);
  if (!record) {
    err << "vorrel-server: " << file << ": " << error << "\n";
    return 2;
  }
  engine::Log::SetQuiet(true);  // the game's own log lines
  const replay::ReplayResult result = replay::Replay(*record);
  out << "round " << record->round << " of tournament version " << record->tournamentVersion << ", seed "
      << record->seed << ", " << record->inputs.size() << " inputs\n";
  // An error from the replay does not end the command; the figures reached are still printed and
  // Matches decides.
  if (!result.error.empty()) out << "replay: " << result.error << "\n";
  out << "score " << result.score << " (claimed " << record->score << ")\n"
      << "end frame " << result.endTick << " (claimed " << record->endTick << "), clock frames " << result.clockTicks
      << " (claimed " << record->clockTicks << ")\n"
      << "end board (" << result.board.size() << " blocks; cell = x + 5 y):\n";
  for (const BoardBlock& b : result.board)
    out << "  cell " << b.index << " (x " << b.index % kColumns << ", y " << b.index / kColumns << "): "
        << BlockValue(b.num) << (b.hasCoin ? " coin" : "") << "\n";
  const bool matches = replay::Matches(*record, result);
  out << (matches ? "verified: the record replays to its claims\n" : "NOT verified: the record does not replay to its claims\n");
  return matches ? 0 : 1;
}

}  // namespace vorrel::server
