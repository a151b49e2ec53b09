#pragma once
// Lets a list scroll when the drag starts on a button inside it: the button takes the drag
// events (it is the first receiver the event system finds) and hands each one, unchanged, to
// the scroll view that owns it.
#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

class ButtonTouchHandler : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  // The scroll view that owns the button (set in the scene).
  engine::ScrollRect* ParentSR = nullptr;

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
};
