#pragma once
// The "+ N" pop-up of a merge step: grows from scale 1 to 2 over 0.5 s, then back to its pool.
#include "board/Recycler.h"

namespace engine {
class Text;
}

class ScoreEffect : public Recycler {
 public:
  static constexpr float kDuration = 0.5f;
  engine::Text* m_Txt = nullptr;

  void Init(int score);
};
