#pragma once
// A board block (Hexagon) as the number choice changes it.
#include "screens/NumberTarget.h"

class Hexagon;

class HexagonNumberTarget : public NumberTarget {
 public:
  Hexagon* hexagon = nullptr;

  int Num() const override;
  engine::RectTransform& Rect() override;
  engine::GameObject* Effect() override;
  void ChangeTo(int num) override;
  void HideNumber() override;
  void Merge() override;
};
