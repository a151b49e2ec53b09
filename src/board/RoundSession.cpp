#include "board/RoundSession.h"

#include <climits>

#include "board/GameScreens.h"
#include "board/Shooter.h"
#include "online/BackendManager.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"

namespace {
// The effects' and the shakes' sources restart from the round's seed, apart from the deal's.
constexpr uint64_t kEffectsSalt = 0x5bd1e9955bd1e995ull;
constexpr uint64_t kShakeSalt = 0x2545f4914f6cdd1dull;
}  // namespace

void RoundSession::Wire(engine::Scene& scene, BackendManager& backend, GameScreens& screens, Shooter* shooter) {
  m_Links.emplace(Links{scene, backend, screens, shooter});
}

void RoundSession::RequestTicket(int round) {
  m_Seed.reset();
  m_SeedPending = true;
  if (m_SetUp) return;
  links().backend.RequestRoundTicket(round);
  links().screens.HudRoundCaption();
}

bool RoundSession::FixSeed(bool now, int round) {
  if (!m_SeedPending) return true;
  RoundRecord seed;
  BackendManager& backend = links().backend;
  m_Practice = false;
  if (m_SetUp) {
    seed = *m_SetUp;
    m_SetUp.reset();
  } else if (auto ticket = backend.TakeRoundTicket(round)) {
    seed.ticket = ticket->id;
    seed.seed = ticket->seed;
    seed.tournamentVersion = ticket->version;
  } else if (now || backend.loginState == LoginStates::OffLine) {
    // A seed of our own: a practice round, which the server cannot verify and which counts nowhere.
    backend.DropRoundTicket();
    m_Practice = true;
    engine::Random& r = links().scene.random();
    seed.seed = static_cast<uint64_t>(r.Range(0, INT_MAX)) << 32 | static_cast<uint64_t>(r.Range(0, INT_MAX));
  } else {
    return false;
  }
  m_SeedPending = false;
  m_Random.Seed(seed.seed);
  m_Seed = std::move(seed);
  links().screens.HudRoundCaption();
  if (Shooter* shooter = links().shooter) {
    shooter->deal = &m_Random;
    shooter->nextNum = -1;
    shooter->Init();
  }
  return true;
}

void RoundSession::Frame(bool tournament, int round) {
  engine::Scene& scene = links().scene;
  m_Recorder.Capture(scene);
  if (m_SeedPending && tournament) FixSeed(false, round);
}

void RoundSession::Begin(const Start& start) {
  engine::Scene& scene = links().scene;
  // A round played without its set-up (no GameStart) gets its seed here.
  if (!m_Seed) m_SeedPending = true;
  FixSeed(true, start.round);
  RoundRecord header = m_Seed ? std::move(*m_Seed) : RoundRecord{};
  m_Seed.reset();
  header.round = start.round;
  header.width = scene.screen().width;
  header.height = scene.screen().height;
  header.hammer = start.hammer;
  header.changer = start.changer;
  header.nextBlock = start.nextBlock;
  scene.random().Seed(header.seed ^ kEffectsSalt);
  scene.tweens().random().Seed(header.seed ^ kShakeSalt);
  m_Recorder.Begin(scene, std::move(header));
}

// The record is submitted with the round's writes (StoreBest), before the total.
void RoundSession::End(int score, std::vector<BoardBlock> board) {
  if (!m_Recorder.Recording()) return;
  m_Recorder.End(links().scene, score, std::move(board));
  m_Closed = true;
}

// A round counts only as the server verifies it: its record goes to the backend manager, whose
// verdict sets the round's best and the tournament's total. A round played without a ticket (a
// practice round) or ended with 0 changes nothing.
void RoundSession::StoreBest(int score, int round) {
  BackendManager& backend = links().backend;
  const bool closed = m_Closed;
  m_Closed = false;
  if (round < 1 || round > 3) return;
  const std::optional<RoundRecord>& record = m_Recorder.Finished();
  if (score == 0 || !closed || !record) {
    backend.SetRoundOutcome(BackendManager::RoundOutcome::None);
    return;
  }
  if (record->endTick > RoundRecord::kMaxFrames) {
    backend.SetRoundOutcome(BackendManager::RoundOutcome::TooLong);
    return;
  }
  backend.SubmitRound(*record);
}

void RoundSession::Clear() {
  m_Recorder.Abandon();
  m_SeedPending = false;
  m_Practice = false;
  m_Seed.reset();
}

std::string RoundSession::TicketInPlay() const {
  if (m_Recorder.Recording()) return m_Recorder.Ticket();
  return m_Seed ? m_Seed->ticket : std::string();
}
