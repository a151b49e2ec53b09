#pragma once
// The number choice of the number changer: a small pop-up next to the picked block offering four
// other numbers. A choice hands the number to the game controller, which spends one number
// changer, turns the block into that number with a short flash, lets the board merge it and
// closes this pop-up.
#include <array>

#include "platform/SingleInstance.h"
#include "screens/HexagonNumberTarget.h"

namespace engine {
class GameObject;
}
class NumberTarget;
class Hexagon;

class NumberSelectUI : public engine::SingleInstance<NumberSelectUI> {
 public:
  // Below the picked block by this many board radii.
  static constexpr float kBelowBlock = 2.1f;

  // Set in the scene: the highlight over the picked block, and the four choices (each with its
  // Image and a label as its first child).
  engine::GameObject* selectImg = nullptr;
  std::array<engine::GameObject*, 4> changeBtn{};

  NumberTarget* target = nullptr;
  // The picked block's level, the value written last and the levels offered.
  int num = 0;
  int showNum = 0;
  std::array<int, 4> numList{};

  ~NumberSelectUI() override;

  // The four levels offered for a block of level `num`: the four just below it, or for the four
  // lowest levels the five lowest without its own.
  static std::array<int, 4> OfferedLevels(int num);

  // Called by the block's touch handler right after it opened this pop-up.
  void SelectHexagon(NumberTarget* hexagon);
  void SelectHexagon(Hexagon* hexagon);
  // The choice buttons, i = 0 to 3.
  void SelectNumber(int i);
  // Back and close: the item panel stays and another block may be picked.
  void Exit();

 private:
  // The board block picked last. A new block can only be picked once the change of the last
  // one is over, so the flash of a change always ends on its own block.
  HexagonNumberTarget m_Picked;
};
