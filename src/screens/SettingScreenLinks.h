#pragma once
// What a screen with the sound and vibration switches works with, handed once by the scene
// builder: the screen stack, the settings manager that stores each switch, and the registry of
// work-doing animations that leaving a game kills.
class GameSettingManager;
class SequenceManager;
class UIManager;

struct SettingScreenLinks {
  UIManager& ui;
  GameSettingManager& settings;
  SequenceManager& sequences;
};
