#pragma once
// The combo text of a turn's end: "combo" with a digit for 2 and 3, the "nice" word for 4, the
// "wonderful" word for 5 and more. Rises from 0.3 normal below the block to 0.5 normal above it
// while growing from 0.5 to 0.7, over 0.5 s, then goes back to its pool.
#include <string>
#include <vector>

#include "board/Recycler.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ComboTxtEffect : public Recycler {
 public:
  static constexpr float kDuration = 0.5f;

  engine::GameObject* comboObj = nullptr;
  engine::Image* comboNum = nullptr;
  engine::GameObject* nice = nullptr;
  engine::GameObject* wonderful = nullptr;
  std::vector<std::string> numSprite;  // the digit pictures for 2 and 3

  void Init(int combo, engine::Vec2 blockWorldPos, float normal);
};
