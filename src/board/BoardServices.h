#pragma once
// The services the board calls that live in other folders (sound, vibration, player data,
// coins), in one place. Each forwards to its manager when that manager is in the scene and does
// nothing (reads 0) otherwise. The effects asked for are kept by the sound manager.
#include <string>

struct BoardServices {
  static void Sfx(const std::string& name);
  static void MusicPitch(float pitch);
  static void StopMusic();
  // Volume back to 1 (a revive, a replay, the next game after a result).
  static void PlayMusic();
  // 10 ms through the vibration gate (blocked for 0.01 s after each vibration).
  static void Vibrate();

  // Coins: the guarded counter of the player data (BackendManager.AddCoin).
  static void AddCoin(int amount);
  static int Coins();

  // The stored best score (GameData.bestScore), its save and its online send.
  static int BestScore();
  static void SetBestScore(int score);
  static void SaveGameData();
  static void SendBestScore(int score);

  // NORMAL collection records: one more block of `level` (9 to 18) made; saved at once.
  static void CountCollection(int level);
  static int CollectionCount(int level);

  // Whether the tutorial has been completed (GameDataManager.tutorial).
  static bool TutorialDone();

  // The music pitch last asked for.
  static float musicPitch();
  // Back to a fresh start (tests and vorrel-sim start each run from here).
  static void Reset();
};

