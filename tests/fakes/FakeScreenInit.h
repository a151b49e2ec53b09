#pragma once
// Stands on a screen object of a test scene in place of the screen's component: its Init is
// recorded in `calls` as `name`.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "screens/ScreenInit.h"

struct FakeScreenInit : engine::Component, ScreenInit {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void Init() override {
    if (calls) calls->push_back(name);
  }
};
