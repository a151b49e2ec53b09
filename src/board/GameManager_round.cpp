// A tournament round as a seed and its inputs: its ticket asked for when it is set up, its
// seed fixed before its opening pair is first shown (the pair is dealt from it and never dealt
// again), its record begun at its first frame of play, closed and handed over at its end.
#include <climits>

#include "board/GameManager.h"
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

void GameManager::RequestRoundTicket() {
  m_RoundSeed.reset();
  m_RoundSeedPending = true;
  if (roundSetUp) return;
  Links().backend.RequestRoundTicket(round);
  Screens().HudRoundCaption();
}

bool GameManager::FixRoundSeed(bool now) {
  if (!m_RoundSeedPending) return true;
  RoundRecord seed;
  BackendManager& backend = Links().backend;
  m_PracticeRound = false;
  if (roundSetUp) {
    seed = *roundSetUp;
    roundSetUp.reset();
  } else if (auto ticket = backend.TakeRoundTicket(round)) {
    seed.ticket = ticket->id;
    seed.seed = ticket->seed;
    seed.tournamentVersion = ticket->version;
  } else if (now || backend.loginState == LoginStates::OffLine) {
    // A seed of our own: a practice round, which the server cannot verify and which counts nowhere.
    backend.DropRoundTicket();
    m_PracticeRound = true;
    engine::Random& r = scene().random();
    seed.seed = static_cast<uint64_t>(r.Range(0, INT_MAX)) << 32 | static_cast<uint64_t>(r.Range(0, INT_MAX));
  } else {
    return false;
  }
  m_RoundSeedPending = false;
  m_RoundRandom.Seed(seed.seed);
  m_RoundSeed = std::move(seed);
  Screens().HudRoundCaption();
  if (m_Shooter) {
    m_Shooter->deal = &m_RoundRandom;
    m_Shooter->nextNum = -1;
    m_Shooter->Init();
  }
  return true;
}

void GameManager::BeginRound() {
  // A round played without its set-up (no GameStart) gets its seed here.
  if (!m_RoundSeed) m_RoundSeedPending = true;
  FixRoundSeed(true);
  RoundRecord header = m_RoundSeed ? std::move(*m_RoundSeed) : RoundRecord{};
  m_RoundSeed.reset();
  header.round = round;
  header.width = scene().screen().width;
  header.height = scene().screen().height;
  header.hammer = HammerCount();
  header.changer = ChangerCount();
  header.nextBlock = nextBlock;
  scene().random().Seed(header.seed ^ kEffectsSalt);
  scene().tweens().random().Seed(header.seed ^ kShakeSalt);
  recorder.Begin(scene(), std::move(header));
}

// The record is submitted with the round's writes (StoreRoundBest), before the total.
void GameManager::EndRound() {
  if (!recorder.Recording()) return;
  recorder.End(scene(), score.GetInt(), RestingBlocks());
  m_RoundClosed = true;
}
