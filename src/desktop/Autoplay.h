#pragma once
// The game playing itself in the window (`vorrel --autoplay`), for measuring frame times over a
// long run: it starts a game, drags each aim across the board for a moment as a finger would,
// fires, and starts a new game when one is lost or held by a screen for too long.
#include <cstdint>

#include "platform/Random.h"

namespace engine {
class Scene;
}

namespace desktop {

class Autoplay {
 public:
  explicit Autoplay(uint32_t seed) : m_Random(seed) {}
  // Once a frame, before the game's ticks; `dt` the frame's seconds.
  void Frame(engine::Scene& scene, float dt);

 private:
  engine::Random m_Random;
  bool m_Began = false;
  float m_Idle = 0;      // seconds since the game last let a block be aimed
  float m_Started = 0;   // seconds since the first frame
  int m_AimFrames = 0;   // frames of the current drag
  float m_From = 90, m_To = 90;
};

}  // namespace desktop
