#pragma once
// A screen that sets itself up each time it is opened (its Init). UIManager::InitOpened finds it
// on the screen's object, so a screen opens another one, a higher folder's included, by its id
// alone.
struct ScreenInit {
  virtual ~ScreenInit() = default;
  virtual void Init() = 0;
};
