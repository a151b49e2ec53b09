#pragma once
// A tournament round as a seed and its inputs: its ticket asked for when it is set up, its seed
// fixed before its opening pair is first shown (the pair is dealt from it and never dealt
// again), its record begun at its first frame of play, closed at its end and handed to the
// backend, whose verdict sets the round's best and the tournament's total.
//
// The round plays a replay's record (SetUp) when given one, else the backend's ticket when one
// has arrived, else a seed of its own: a practice round, which the server cannot verify and
// which counts nowhere.
#include <optional>
#include <string>
#include <vector>

#include "board/BoardBlock.h"
#include "board/RoundRecorder.h"
#include "platform/Random.h"

namespace engine {
class Scene;
}
class BackendManager;
class GameScreens;
class Shooter;

class RoundSession {
 public:
  // What the round's record starts with besides its seed.
  struct Start {
    int round = 1;
    int hammer = 0;
    int changer = 0;
    bool nextBlock = false;
  };

  // Handed by the controller's wiring.
  void Wire(engine::Scene& scene, BackendManager& backend, GameScreens& screens, Shooter* shooter);

  // The record the round about to begin replays (its ticket, seed and version).
  void SetUp(RoundRecord record) { m_SetUp = std::move(record); }
  // The round is being set up: the backend asks for its ticket (it may arrive by its first frame
  // of play, or not).
  void RequestTicket(int round);
  // Fixes the seed and deals the opening pair from it: a replay's record or the arrived ticket,
  // else (offline, or `now`: play begins) a local seed. False while the ticket may still come.
  bool FixSeed(bool now, int round);
  // A late ticket deals nothing once the round has stopped waiting (a new game, a clear).
  void StopWaiting() { m_SeedPending = false; }
  // The round's first frame of play: the effects' and shakes' sources restart from its seed,
  // and the recorder begins.
  void Begin(const Start& start);
  // The round has ended: the record is closed on the board as it rests.
  void End(int score, std::vector<BoardBlock> board);
  // Sends the closed record (nothing for a round without one, or ended with 0).
  void StoreBest(int score, int round);
  // A round cleared before its end (a restart) leaves no record.
  void Clear();

  // Every frame: the recorder's capture, and the seed while the ticket may still come.
  void Frame(bool tournament, int round);

  bool SeedPending() const { return m_SeedPending; }
  bool Practice() const { return m_Practice; }
  // The ticket of the round set up or being played ("" without one, or before it has come).
  std::string TicketInPlay() const;
  RoundRecorder& recorder() { return m_Recorder; }
  const RoundRecorder& recorder() const { return m_Recorder; }

 private:
  struct Links {
    engine::Scene& scene;
    BackendManager& backend;
    GameScreens& screens;
    Shooter* shooter;  // none in a scene without a launcher
  };
  const Links& links() const { return m_Links.value(); }
  std::optional<Links> m_Links;

  RoundRecorder m_Recorder;
  std::optional<RoundRecord> m_SetUp;
  // Set at the round's set-up until its seed is fixed; `m_Seed` holds ticket, seed, version.
  bool m_SeedPending = false;
  bool m_Practice = false;
  std::optional<RoundRecord> m_Seed;
  bool m_Closed = false;
  engine::Random m_Random;
};
