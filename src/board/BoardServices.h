#pragma once
// The services the board calls that live in lower folders (sound, vibration, player data,
// coins), in one place, one per scene (BoardServices::Of). Each forwards to its manager when that
// manager is in the scene and does nothing (reads 0) otherwise, so a board part is tested alone.
// The effects asked for are kept by the sound manager.
#include <string>

namespace engine {
class Scene;
}
class GameDataManager;

class BoardServices {
 public:
  // The services of `scene`; their record ends with it.
  static BoardServices& Of(engine::Scene& scene);

  void Sfx(const std::string& name);
  // The effect `step` notches higher (the merges of one turn climb a scale).
  void SfxStep(const std::string& name, int step);
  // The music of a game in play.
  void GameMusic();
  void MusicPitch(float pitch);
  void StopMusic();
  // Volume back to 1 (a revive, a replay, the next game after a result).
  void PlayMusic();
  // 10 ms through the vibration gate (blocked for 0.01 s after each vibration).
  void Vibrate();

  // Coins: the guarded counter of the player data (BackendManager.AddCoin).
  void AddCoin(int amount);
  int Coins() const;

  // The stored best score (GameData.bestScore), its save and its online send.
  int BestScore() const;
  void SetBestScore(int score);
  void SaveGameData();
  void SendBestScore(int score);

  // NORMAL collection records: one more block of `level` (9 to 18) made; saved at once.
  void CountCollection(int level);
  int CollectionCount(int level) const;

  // Whether the tutorial has been completed (GameDataManager.tutorial).
  bool TutorialDone() const;

  // The music pitch last asked for.
  float musicPitch() const { return m_Pitch; }

 private:
  GameDataManager* Data() const;
  engine::Scene* m_Scene = nullptr;
  float m_Pitch = 1;
};
