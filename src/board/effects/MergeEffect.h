#pragma once
// The streak of one absorbed neighbour: a child of the surviving block that flies 95 canvas
// units away from the absorbed block's side over 0.35 s, in the colour of the new level, and goes
// back to its pool when it arrives.
#include "data/GameTypes.h"
#include "board/Recycler.h"
#include "platform/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class MergeEffect : public Recycler {
 public:
  static constexpr float kDistance = 95;
  static constexpr float kDuration = 0.35f;

  engine::Image* m_Img = nullptr;
  engine::RectTransform* rectTransform = nullptr;

  // The z rotation of a streak by the absorbed neighbour's side.
  static float Rotation(MergeCheck mergeCheck);
  // Called after the pool parented the copy to the surviving block.
  void Init(MergeCheck mergeCheck, engine::Color color);
};
