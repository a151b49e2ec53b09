#pragma once
// What the controller works with, handed once by the scene builder after every part of the scene
// is made: the pool its blocks and effects come from, the hammer's swing, the screens above the
// board (the items' and the rest), the player data with its items, the backend that keeps coins,
// items and tournament rounds, the saved game, the registry of work-doing sequences, and the
// sound and settings managers its sounds, music and vibration go to.
class BackendManager;
class GameDataManager;
class GameProgressManager;
class GameScreens;
class GameSettingManager;
class HammerSwing;
class ItemScreens;
class PoolManager;
class SequenceManager;
class SoundManager;

struct GameManagerLinks {
  PoolManager& pool;
  HammerSwing& hammer;
  ItemScreens& items;
  GameScreens& screens;
  GameDataManager& data;
  BackendManager& backend;
  GameProgressManager& progress;
  SequenceManager& sequences;
  SoundManager& sound;
  GameSettingManager& settings;
};
