#pragma once
// A coin collected in a merge: jumps once (height 0.3 world units) from the block to the HUD's
// coin counter over 0.5 s in a registered sequence; on arrival the HUD's coin label shows the
// stored count, "Get Gold" plays, the sequence is unregistered and the coin goes back to its pool.
// A flight killed with the game's sequences shows and plays nothing and goes back to the pool.
#include "board/Recycler.h"
#include "platform/Math.h"

namespace engine {
class RectTransform;
}
class BoardServices;
class SequenceManager;

class CoinEffect : public Recycler {
 public:
  static constexpr float kJumpPower = 0.3f;
  static constexpr float kDuration = 0.5f;

  // The flight is registered with `sequences`, the game's registry; "Get Gold" plays through
  // `services`.
  void Init(engine::Vec2 startWorldPos, engine::RectTransform* target, SequenceManager& sequences,
            BoardServices& services);

 private:
  unsigned m_Flight = 0;
};
