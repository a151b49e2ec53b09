#pragma once
#include "data/GameTypes.h"

// A resting block as the simulator and the tests see the board.
struct BoardBlock {
  int index = 0;
  int num = 0;
  bool hasCoin = false;
  HexagonState state = HexagonState::NONE;
  bool operator==(const BoardBlock&) const = default;
};
