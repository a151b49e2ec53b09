/*
 * Passes each drag event on to the scroll view; while none is set, the button takes the drag and
 * nothing scrolls.
 */
#include "services/ButtonTouchHandler.h"

#include "platform/ui/ScrollRect.h"

void ButtonTouchHandler::OnBeginDrag(const engine::PointerEventData& data) {
  if (ParentSR) ParentSR->OnBeginDrag(data);
}

void ButtonTouchHandler::OnDrag(const engine::PointerEventData& data) {
  if (ParentSR) ParentSR->OnDrag(data);
}

void ButtonTouchHandler::OnEndDrag(const engine::PointerEventData& data) {
  if (ParentSR) ParentSR->OnEndDrag(data);
}
