/*
 * Answers from the wrapped block, which must be set first; Rect prefers its m_rectTran.
 */
#include "screens/HexagonNumberTarget.h"

#include "board/Hexagon.h"
#include "platform/GameObject.h"

int HexagonNumberTarget::Num() const { return hexagon->num; }

engine::RectTransform& HexagonNumberTarget::Rect() {
  return hexagon->m_rectTran ? *hexagon->m_rectTran : hexagon->transform();
}
