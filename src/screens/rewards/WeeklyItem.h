#pragma once
// A weekly reward's picture and amount: in each day cell, in the box animation and as the reward
// that flies to its counter.
#include "platform/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WeeklyUI;

class WeeklyItem : public engine::Component {
 public:
  // The weekly screen this is part of, handed by its builder (never null once built).
  WeeklyUI* screen = nullptr;
  engine::Image* m_img = nullptr;
  engine::Text* m_txt = nullptr;

  // The picture of the reward kind (0 coins, 1 hammer, 2 number changer) from WeeklyUI's
  // itemSprites; another kind leaves the picture as it is.
  void SetImg(int kind);
  // The amount as plain decimal text.
  void SetText(int count);
};
