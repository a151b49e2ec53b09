// A tournament round as a seed and its inputs: its ticket asked for when it is set up, its
// seed applied at its first frame of play, its record closed and handed over at its end.
#include <climits>

#include "board/GameManager.h"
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
  if (roundSetUp) return;
  if (BackendManager* backend = BackendManager::Instance) backend->RequestRoundTicket(round);
}

void GameManager::BeginRound() {
  RoundRecord header;
  if (roundSetUp) {
    header = *roundSetUp;
    roundSetUp.reset();
  } else if (BackendManager* backend = BackendManager::Instance; auto ticket = backend ? backend->TakeRoundTicket(round) : std::nullopt) {
    header.ticket = ticket->id;
    header.seed = ticket->seed;
    header.tournamentVersion = ticket->version;
  } else {
    // Offline: a seed of our own; the round counts locally and cannot be verified.
    engine::Random& r = scene().random();
    header.seed = static_cast<uint64_t>(r.Range(0, INT_MAX)) << 32 | static_cast<uint64_t>(r.Range(0, INT_MAX));
  }
  header.round = round;
  header.width = scene().screen().width;
  header.height = scene().screen().height;
  header.hammer = HammerCount();
  header.changer = ChangerCount();
  header.nextBlock = nextBlock;
  m_RoundRandom.Seed(header.seed);
  scene().random().Seed(header.seed ^ kEffectsSalt);
  scene().tweens().random().Seed(header.seed ^ kShakeSalt);
  if (m_Shooter) {
    // The pair shown during the countdown came from the scene's source: the round deals anew.
    m_Shooter->deal = &m_RoundRandom;
    m_Shooter->nextNum = -1;
    m_Shooter->Init();
  }
  recorder.Begin(scene(), std::move(header));
}

// The record is submitted with the round's writes (StoreRoundBest), before the total.
void GameManager::EndRound() {
  if (!recorder.Recording()) return;
  recorder.End(scene(), score.GetInt(), RestingBlocks());
  m_RoundClosed = true;
}
