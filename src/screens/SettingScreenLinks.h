#pragma once
// What a screen with the sound and vibration switches works with, handed once by the scene
// builder: the screen stack and the settings manager that stores each switch.
class GameSettingManager;
class UIManager;

struct SettingScreenLinks {
  UIManager& ui;
  GameSettingManager& settings;
};
