/*
 * Shifts a button down on press and back up on release; calls must come in pairs, or the offset
 * remains.
 */
#include "services/ButtonEventControl.h"

#include "platform/RectTransform.h"

void ButtonEventControl::ButtonDown(engine::RectTransform& rectTran) {
  rectTran.SetAnchoredPosition(rectTran.anchoredPosition() - engine::Vec2{0, kPressDepth});
}

void ButtonEventControl::ButtonUp(engine::RectTransform& rectTran) {
  rectTran.SetAnchoredPosition(rectTran.anchoredPosition() + engine::Vec2{0, kPressDepth});
}
