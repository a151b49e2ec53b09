#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the scroll rect's own rectangle
// when none is given), kept so that the content never leaves a gap at either end. After the
// finger lifts the content glides on and slows down (inertia), stopping at the ends.
//
// Positions are normalised per axis: vertically 1 shows the content's top, 0 its bottom;
// horizontally 0 shows its left end, 1 its right end. Content no larger than the viewport sits
// at its top (left) and does not move.
//
// A drag that starts on a button inside the content scrolls: the button is let go without a
// click once the touch has moved past the event system's drag threshold.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Signal.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  // The fraction of its speed the content keeps after one second of gliding.
  float decelerationRate = 0.135f;
  Signal<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  // Canvas units per second the content glides at.
  Vec2 velocity() const { return m_Velocity; }
  void StopMovement() { m_Velocity = {}; }
  bool dragging() const { return m_Dragging; }

  void OnInitializePotentialDrag(const PointerEventData& data) override { StopMovement(); }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  const RectTransform& View() const;
  // How far the content may move along each axis (0 when it fits).
  Vec2 Range() const;
  // Moves the content by `canvasDelta` on the axes that scroll, then back inside the ends.
  // Returns the part of the move the ends took away.
  Vec2 MoveContent(Vec2 canvasDelta);
  Vec2 Clamp();
  void FollowDrag();
  Vec2 m_Velocity;
  Vec2 m_DragMoved;  // canvas units the drag moved the content since the last speed reading
  bool m_Dragging = false;
};

}  // namespace engine
