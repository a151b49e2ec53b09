#pragma once
// Owner of the unfinished-game snapshot `progressData` and of its stored copy under "progress"
// (the encrypted JSON of the record). The game controller fills the record and asks for it to be
// saved, reads it when a NORMAL game starts, and clears it whenever it clears the board.
//
// Loading happens once, in Start (after every Awake, before the player can press Play). A stored
// snapshot that does not decrypt, does not parse, or does not fit the board is discarded with one
// log line: `progressData` keeps its defaults, so the next Play starts a fresh game. The stored
// text is left as it was; the next snapshot or board clear replaces it.
#include <string>

#include "data/GameProgressData.h"
#include "platform/SingleInstance.h"

class GameProgressManager : public engine::SingleInstance<GameProgressManager> {
 public:
  static constexpr const char* kProgressKey = "progress";

  // The scene's initial record: defaults, state NONE, no blocks.
  GameProgressData progressData;
  // The board's size (Map::width, Map::height, the top row the ceiling), to check a snapshot with.
  int boardWidth = 5;
  int boardHeight = 8;

  ~GameProgressManager() override;
  void Start() override;

  void LoadProgress();
  void SaveProgress(const GameProgressData& data);
  // progressData to its defaults and the stored copy deleted.
  void ClearProgress();
  GameProgressData& GetProgress() { return progressData; }

  // The snapshot held by `stored` (the preference's text), or empty with the reason in `error`.
  // The empty text holds the default record.
  static std::optional<GameProgressData> ReadStored(const std::string& stored, int width, int height,
                                                    std::string* error = nullptr);
  // Only a NORMAL game in progress outside the tutorial is saved.
  static bool ShouldSave(GameState state, bool tutorialPlay, GameMode mode);
};
