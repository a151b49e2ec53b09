#pragma once
// The snapshot of an unfinished NORMAL game: the board's blocks and the game controller's state.
//
// Stored form: compact JSON, members in field order, enumerations as integers, `score` as the
// guarded holder's own object, `mapPos` as {"x":..,"y":..}, e.g.
//   {"state":2,"previousState":1,"score":{..},"reviveCount":0,"bestScoreInit":0,
//    "bestScoreShow":false,"nextBlock":false,"collectNum":8,"list_Hexagon":[{"index":12,"num":3,
//    "first":true,"hasCoin":false,"state":0}],"mapPos":{"x":0.0,"y":0.0},"lastRow":6,
//    "currentNum":2,"nextNum":-1,"numRange":5}
// Reading: a member that is missing keeps its default; a member of the wrong type, an integer
// outside 32 bits or an enumeration value outside its range makes the whole text unreadable.
#include <optional>
#include <string>
#include <vector>

#include "data/ProgressTypes.h"
#include "data/Y2DataEncrypt.h"
#include "platform/Math.h"

// One block on the board.
struct HexagonData {
  int index = 0;       // the map point it stands on
  int num = 0;         // its level
  bool first = false;  // it has landed (a block still in flight is false)
  bool hasCoin = false;
  HexagonState state = HexagonState::NONE;
};

struct GameProgressData {
  GameState state = GameState::NONE;
  GameState previousState = GameState::NONE;
  Y2DataEncrypt score;
  int reviveCount = 0;
  int bestScoreInit = 0;
  bool bestScoreShow = false;
  bool nextBlock = false;
  int collectNum = 8;
  std::vector<HexagonData> list_Hexagon;
  engine::Vec2 mapPos;
  int lastRow = 6;
  int currentNum = 0;
  int nextNum = -1;
  int numRange = 5;

  // Every field back to its default, the block list emptied.
  void Clear();

  std::string ToJson() const;
  // Empty, with the reason in `error`, when the text is unreadable (see above).
  static std::optional<GameProgressData> FromJson(const std::string& text, std::string* error = nullptr);

  // True when the snapshot can be put back on a board of `width` columns and `height` rows (the
  // top one the ceiling): every block on its own cell below the ceiling (index 0 to
  // width * (height - 1) - 1) with a level from 0 to kTopLevel, lastRow a playable row, the
  // launcher's levels from 0 to kTopLevel (the next one -1 for none) and its range from 1 to
  // kTopLevel + 1. Otherwise the reason goes to `error`.
  bool FitsBoard(int width, int height, std::string* error = nullptr) const;

  // A snapshot in NONE, REVIVE or GAMEOVER starts a fresh game; any other is resumed.
  bool Resumable() const;
  // The state the tap-to-continue overlay returns to after a resume: the saved previous state
  // for a game saved in ITEM or PAUSE, FIRSTSHOOT for one saved in FIRSTSHOOT, else SHOOT.
  GameState ResumePreviousState() const;
};

// The shortest decimal text that reads back as `f`: the number std::to_chars's shortest form
// gives, though not always in its layout ("5.4e+02" for "540").
std::string ShortestFloatText(float f);
