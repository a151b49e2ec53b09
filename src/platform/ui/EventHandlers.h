#pragma once
// The UI events a component can take. The event system finds the receiver by walking up from the
// graphic under the touch to the first object with an enabled component that implements the
// event's interface; every such component of that object receives it.
//
//   PointerDown      the touch began over the object
//   PointerUp        the touch that the object took ended (or a drag elsewhere took it over)
//   PointerClick     released over the same object that took the press
//   InitializePotentialDrag   a touch began that may become a drag of this object
//   BeginDrag / Drag / EndDrag   the touch moved past the drag threshold, each later move, release
//   Select / Deselect   the object became, or stopped being, the selected one (text input focus)
#include "platform/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
