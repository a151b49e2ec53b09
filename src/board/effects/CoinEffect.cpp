#include "board/effects/CoinEffect.h"

#include "board/BoardServices.h"
#include "board/GameScreens.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "services/SequenceManager.h"

void CoinEffect::Init(engine::Vec2 startWorldPos, engine::RectTransform* target, SequenceManager& sequences,
                      BoardServices& services) {
  auto& rt = transform();
  scene().tweens().Kill(&rt);
  rt.SetPosition(startWorldPos);
  rt.SetLocalScale(1);
  const engine::Vec2 end = target ? target->position() : startWorldPos;
  // Callbacks of an earlier flight of this copy do nothing once it flies again.
  const unsigned flight = ++m_Flight;
  engine::SequencePtr seq = sequences.CreateSequence();
  // The sequence holds its callbacks; they must not hold the sequence.
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->Append(engine::DOJump(rt, end, kJumpPower, 1, kDuration));
  seq->OnComplete([this, weak, flight, &sequences, &services] {
    if (flight != m_Flight) return;
    scene().Get<GameScreens>().HudCoins();
    services.Sfx("Get Gold");
    if (auto s = weak.lock()) sequences.DeleteSequence(s);
  });
  // Completed, or killed when the game is left: either way the coin goes back to its pool (a
  // killed flight shows and plays nothing).
  seq->OnKill([this, flight] {
    if (flight == m_Flight && !IsPrepared()) Recycle();
  });
}
