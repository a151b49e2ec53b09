#pragma once
// Takes down a tournament round as it is played: the seed and the start, then, frame by frame,
// the pointer and key events the input took, and at the end the score, the frame and the frames
// the round's clock ran. The game feeds it (GameManager: Begin at the first frame of play,
// Capture every frame, End when the round ends); vorrel-server replays what it took.
#include <optional>
#include <vector>

#include "board/BoardBlock.h"
#include "data/RoundRecord.h"
#include "platform/Math.h"

namespace engine {
class Scene;
}

class RoundRecorder {
 public:
  // Starts a record in the frame the round began (its events belong to the countdown).
  void Begin(engine::Scene& scene, RoundRecord header);
  // The events of the current frame, once per frame; nothing unless recording.
  void Capture(engine::Scene& scene);
  // A block fired at `cell` with `level` in `direction`, in the current frame.
  void NoteShot(engine::Scene& scene, int cell, int level, engine::Vec2 direction);
  void CountClockTick() {
    if (m_Recording) ++m_Record.clockTicks;
  }
  // Ends the record with the round's score and resting board (taken before the end bursts it).
  void End(engine::Scene& scene, int score, std::vector<BoardBlock> board);

  // The round was cleared before its end: no record.
  void Abandon() { m_Recording = false; }
  bool Recording() const { return m_Recording; }
  // Frames since the round began (0 when none is being recorded).
  uint32_t Elapsed(engine::Scene& scene) const { return m_Recording ? TickOf(scene) : 0; }
  // The ticket of the round being recorded ("" when none is, or the round has none).
  const std::string& Ticket() const {
    static const std::string kNone;
    return m_Recording ? m_Record.ticket : kNone;
  }
  // The last round's record and board once it has ended.
  const std::optional<RoundRecord>& Finished() const { return m_Finished; }
  const std::vector<BoardBlock>& EndBoard() const { return m_EndBoard; }

 private:
  uint32_t TickOf(engine::Scene& scene) const;
  bool m_Recording = false;
  int64_t m_StartFrame = 0;
  int64_t m_CapturedFrame = -1;
  RoundRecord m_Record;
  std::optional<RoundRecord> m_Finished;
  std::vector<BoardBlock> m_EndBoard;
};
