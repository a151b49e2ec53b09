#include "screens/HexagonNumberTarget.h"

#include "board/Hexagon.h"
#include "platform/GameObject.h"

int HexagonNumberTarget::Num() const { return hexagon->num; }

engine::RectTransform& HexagonNumberTarget::Rect() {
  return hexagon->m_rectTran ? *hexagon->m_rectTran : hexagon->transform();
}

engine::GameObject* HexagonNumberTarget::Effect() { return hexagon->effect; }

void HexagonNumberTarget::ChangeTo(int num) {
  hexagon->m_State = HexagonState::MERGE;
  hexagon->SetImage(num);
}

void HexagonNumberTarget::HideNumber() { hexagon->ShowLabel(false); }

void HexagonNumberTarget::Merge() { hexagon->Merge(); }
