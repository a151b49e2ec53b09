#pragma once
// A board block (Hexagon) as the number choice changes it.
#include "screens/NumberTarget.h"

class Hexagon;

class HexagonNumberTarget : public NumberTarget {
 public:
  Hexagon* hexagon = nullptr;

  int Num() const override;
  engine::RectTransform& Rect() override;
  Hexagon* Block() const override { return hexagon; }
};
