#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace engine {
namespace {
// Below this speed (canvas units per second) the glide stops.
constexpr float kRestSpeed = 1;
// How fast the measured drag speed follows the finger (per second).
constexpr float kSpeedFollow = 10;

// How far the content's top is above the viewport's top, and its left end left of the
// viewport's; both lie in [0, range] when the content is in place.
Vec2 Offsets(const Rect& view, const Rect& content) {
  return {view.x - content.x, (content.y + content.height) - (view.y + view.height)};
}
}  // namespace

const RectTransform& ScrollRect::View() const { return viewport ? *viewport : transform(); }

Vec2 ScrollRect::Range() const {
  if (!content) return {};
  const Rect view = View().CanvasRect();
  const Rect rect = content->CanvasRect();
  return {std::max(0.0f, rect.width - view.width), std::max(0.0f, rect.height - view.height)};
}

Vec2 ScrollRect::normalizedPosition() const {
  if (!content) return {0, 1};
  const Vec2 range = Range();
  const Vec2 o = Offsets(View().CanvasRect(), content->CanvasRect());
  return {range.x > 0 ? Clamp01(o.x / range.x) : 0, range.y > 0 ? Clamp01(1 - o.y / range.y) : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!content) return;
  const Vec2 before = normalizedPosition();
  const Vec2 range = Range();
  const Vec2 o = Offsets(View().CanvasRect(), content->CanvasRect());
  const Vec2 want{Clamp01(p.x) * range.x, (1 - Clamp01(p.y)) * range.y};
  content->SetCanvasPosition(content->canvasPosition() + Vec2{o.x - want.x, want.y - o.y});
  StopMovement();
  if (!(normalizedPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

Vec2 ScrollRect::MoveContent(Vec2 d) {
  if (!content) return {};
  const Vec2 before = normalizedPosition();
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  if (!(d == Vec2{})) content->SetCanvasPosition(content->canvasPosition() + d);
  const Vec2 taken = Clamp();
  if (!(normalizedPosition() == before)) onValueChanged.Invoke(normalizedPosition());
  return taken;
}

Vec2 ScrollRect::Clamp() {
  const Vec2 range = Range();
  const Vec2 o = Offsets(View().CanvasRect(), content->CanvasRect());
  const Vec2 fix{o.x - std::clamp(o.x, 0.0f, range.x), std::clamp(o.y, 0.0f, range.y) - o.y};
  if (!(fix == Vec2{})) content->SetCanvasPosition(content->canvasPosition() + fix);
  return fix;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  m_Dragging = true;
  m_Velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!m_Dragging) return;
  const Vec2 before = content ? content->canvasPosition() : Vec2{};
  MoveContent(data.canvasDelta);
  if (content) m_DragMoved += content->canvasPosition() - before;
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (!m_Dragging) return;
  FollowDrag();
  m_Dragging = false;
  if (!inertia) m_Velocity = {};
}

// The glide speed follows the drag's recent speed, so a finger that stops before lifting
// leaves the content still.
void ScrollRect::FollowDrag() {
  const float dt = scene().clock().deltaTime();
  if (dt <= 0) return;
  m_Velocity = Lerp(m_Velocity, m_DragMoved / dt, std::min(1.0f, dt * kSpeedFollow));
  m_DragMoved = {};
}

void ScrollRect::Update() {
  if (!content) return;
  if (m_Dragging) {
    FollowDrag();
    return;
  }
  const float dt = scene().clock().deltaTime();
  if (m_Velocity == Vec2{} || dt <= 0) {
    MoveContent({});
    return;
  }
  m_Velocity *= std::pow(decelerationRate, dt);
  const Vec2 taken = MoveContent(m_Velocity * dt);
  // An end stops the glide along its axis.
  if (taken.x != 0) m_Velocity.x = 0;
  if (taken.y != 0) m_Velocity.y = 0;
  if (m_Velocity.Length() < kRestSpeed) m_Velocity = {};
}

void ScrollRect::OnDisable() {
  m_Dragging = false;
  m_DragMoved = {};
  StopMovement();
}

}  // namespace engine
