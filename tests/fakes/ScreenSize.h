#pragma once
// A device screen for tests of the canvas's scaling.
#include "platform/Scene.h"

// A screen of `w` x `h` pixels on the reference canvas, scaled by width (0) or height (1).
inline engine::ScreenInfo Screen(int w, int h, float matchWidthOrHeight = 0) {
  engine::ScreenInfo s;
  s.width = w;
  s.height = h;
  s.matchWidthOrHeight = matchWidthOrHeight;
  return s;
}
