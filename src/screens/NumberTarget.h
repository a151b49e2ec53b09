#pragma once
// A block on the board as the number choice shows it. Hexagon provides it.
namespace engine {
class RectTransform;
}  // namespace engine
class Hexagon;

class NumberTarget {
 public:
  virtual ~NumberTarget() = default;

  // Hexagon.num: the block's level.
  virtual int Num() const = 0;
  // The block's rectangle (where the choice and its highlight are placed).
  virtual engine::RectTransform& Rect() = 0;
  // The board's block, which the game controller changes (nullptr for a stand-in).
  virtual Hexagon* Block() const { return nullptr; }
};
