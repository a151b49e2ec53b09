#pragma once
// A block on the board as the number choice changes it. Hexagon provides it.
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class NumberTarget {
 public:
  virtual ~NumberTarget() = default;

  // Hexagon.num: the block's level.
  virtual int Num() const = 0;
  // The block's rectangle (its world position, its size animations).
  virtual engine::RectTransform& Rect() = 0;
  // Hexagon.effect: the highlight drawn over the block while it changes (an Image), or nullptr.
  virtual engine::GameObject* Effect() = 0;
  // Hexagon.m_State = MERGE, then Hexagon.SetImage(num).
  virtual void ChangeTo(int num) = 0;
  // Hides the block's number label.
  virtual void HideNumber() = 0;
  // Hexagon.Merge: the merge check from this block.
  virtual void Merge() = 0;
};
