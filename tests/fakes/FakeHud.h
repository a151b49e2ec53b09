#pragma once
// A Hud for scenes built without the HUD: each call lands in `calls` as "GameUI.<operation>".
#include <string>
#include <vector>

#include "screens/Hud.h"

struct FakeHud : Hud {
  std::vector<std::string>* calls = nullptr;

  void CoinTxtUpdate() override { Call("GameUI.CoinTxtUpdate"); }
  void CoinItemReset() override { Call("GameUI.CoinItemReset"); }
  void NextBlockAnim() override { Call("GameUI.NextBlockAnim"); }
  void NextBlockAnim2() override { Call("GameUI.NextBlockAnim2"); }
  void CountDownAnimStart() override { Call("GameUI.CountDownAnimStart"); }

 private:
  void Call(const std::string& name) {
    if (calls) calls->push_back(name);
  }
};
