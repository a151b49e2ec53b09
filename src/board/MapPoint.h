#pragma once
// One board cell. It sits on physics layer 8 ("Ray") while occupied and 9 ("Ray2") while free;
// `Use` sets both. A cell goes free -> reserved (a shot block flies to it: m_Hexagon set, still
// free) -> occupied (SetHexagon) -> free (RecycleHexagon, or its block rises away).
#include <optional>
#include <string>

#include "board/BoardLinks.h"
#include "platform/Component.h"

namespace engine {
class Image;
class Text;
class Canvas;
}  // namespace engine
class Hexagon;

class MapPoint : public engine::Component {
 public:
  static constexpr int kOccupiedLayer = 8;
  static constexpr int kFreeLayer = 9;

  int x = 0, y = 0, index = 0;
  engine::Text* m_TxtTmp = nullptr;  // the previewed number
  engine::Image* m_Img = nullptr;    // the hexagon picture; its fill amount shows the drawn rows
  engine::Canvas* m_Canvas = nullptr;  // order -2, or -1 while previewing
  Hexagon* m_Hexagon = nullptr;
  // Holds a block that hangs from the ceiling (recomputed each turn); always true for the ceiling.
  bool top = false;

  // Handed once by the scene builder.
  void Wire(const BoardLinks& links) { m_Links.emplace(links); }

  bool Use() const { return m_use; }
  void SetUse(bool use);

  // Preview of the aimed block: `showNum` in the label, `sprite` as picture, drawn over neighbours.
  static constexpr float kPreviewAlpha = 0.5f;
  void SetImage(const std::string& sprite, int showNum);
  void ResetImage();
  // A block has arrived: occupy, snap the block here, start its merge check.
  void SetHexagon();
  // Takes the block off the board and gives it back to its pool.
  void RecycleHexagon();
  void Clear();

 private:
  std::optional<BoardLinks> m_Links;
  bool m_use = false;
};
