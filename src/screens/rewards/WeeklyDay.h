#pragma once
// One day cell of the weekly screen: its label ("today", "tomorrow", "day1".."day7"), its
// reward, and either the reward revealed or a closed box.
#include "platform/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class TmpLocalization;
class WeeklyItem;

class WeeklyUI;

class WeeklyDay : public engine::Component {
 public:
  // The weekly screen this is part of, handed by its builder (never null once built).
  WeeklyUI* screen = nullptr;
  TmpLocalization* m_txt = nullptr;
  engine::Image* m_img = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* box = nullptr;
  WeeklyItem* weeklyItem = nullptr;

  // Shows the cell of streak position `index` against today's position: cells before today show
  // their reward, later ones a closed box, today's a box until its reward is collected.
  void Refresh(int index);
  // Today's reward, once collected and revealed.
  void ShowItem();
};
