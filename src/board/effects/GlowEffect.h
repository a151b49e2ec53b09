#pragma once
// The glow of a changed number: its own animation (drawn by the front end from the time since
// Init), back to its pool after 0.4 s.
#include "board/Recycler.h"

class GlowEffect : public Recycler {
 public:
  static constexpr float kLifetime = 0.4f;
  void Init();
};
