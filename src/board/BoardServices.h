#pragma once
// The services the board calls that live in lower folders (sound, vibration, player data,
// coins), in one place, owned by the controller (GameManager::Services). The managers they go to
// are handed by the scene builder with the controller's links. The effects asked for are kept by
// the sound manager.
#include <string>

class BackendManager;
class GameDataManager;
class GameSettingManager;
class SoundManager;

class BoardServices {
 public:
  struct Links {
    SoundManager& sound;
    GameSettingManager& settings;  // the vibration gate
    GameDataManager& data;
    BackendManager& backend;
  };
  explicit BoardServices(const Links& links) : m_Links(links) {}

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
  Links m_Links;
  float m_Pitch = 1;
};
