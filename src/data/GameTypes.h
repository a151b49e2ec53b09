#pragma once
// The small enumerations shared by the board, the screens and the saved progress. Their numeric
// values are stored in saved games, so they never change.
#include <cstdint>

enum class GameState {
  NONE = 0,
  FIRSTSHOOT = 1,
  SHOOT = 2,
  CHECK = 3,
  EFFECT = 4,
  ITEM = 5,
  PAUSE = 6,
  REVIVE = 7,
  GAMEOVER = 8,
};

enum class GameMode { NORMAL = 0, TOURNAMENT = 1 };

// The six neighbours of a cell; GameManager::GetTargetMapPoint is the one rule that maps them.
enum class MergeCheck { TOPLEFT = 0, TOP = 1, TOPRIGHT = 2, BOTTOMLEFT = 3, BOTTOM = 4, BOTTOMRIGHT = 5 };

// NONE: at rest. MOVE: flying to its cell or rising to a new one. MERGE: in a merge step.
enum class HexagonState { NONE = 0, MOVE = 1, MERGE = 2 };

// A block of level n shows 2^(n + 1). From level 30 on that value no longer fits a 32-bit
// integer, so such a block shows the largest one; a saved game holds no level above 30.
constexpr int kTopLevel = 30;
constexpr int BlockValue(int level) { return level >= kTopLevel ? INT32_MAX : 1 << ((level < 0 ? 0 : level) + 1); }
