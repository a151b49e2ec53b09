#pragma once
// What the daily and weekly screens work with, handed once by the scene builder: the screen stack
// they open and close their pop-ups on, the player data whose counters and streak they show, and
// the title screen the weekly screen opens over (its coin display is hidden meanwhile), and the
// registry its animations join.
class GameDataManager;
class SequenceManager;
class TitleUI;
class UIManager;

struct RewardScreenLinks {
  UIManager& ui;
  GameDataManager& data;
  TitleUI& title;
  SequenceManager& sequences;
};
