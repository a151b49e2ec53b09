#pragma once
// The game's enumerations as the saved progress uses them. They belong to the board; until its
// header is part of the build, stand-ins with the same names and values take their place, so the
// saved form does not change when the real ones arrive.
#if __has_include("board/GameTypes.h")
#include "board/GameTypes.h"
#else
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
enum class HexagonState { NONE = 0, MOVE = 1, MERGE = 2 };
#endif
