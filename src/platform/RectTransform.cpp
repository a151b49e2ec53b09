/*
 * Works out placement on demand from the stored anchors, pivot, offset, scale and rotation,
 * walking up the parents. Parent size and anchors give localPosition, which the two canvas
 * mappings chain from level to level; world positions are canvas positions times one screen
 * factor. Only localPosition is ever kept, and just while a ReadOnlyPass lives.
 */
#include "platform/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace engine {

RectTransform* RectTransform::parent() const {
  GameObject* p = m_Owner->parent();
  return p ? &p->transform() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
  if (const RectTransform* p = parent()) return p->size();
  return m_Owner->scene().screen().canvasSize();
}

Vec2 RectTransform::size() const {
  // Equal anchors would multiply the parent's size by 0, so the walk up is skipped. Anchors 0 and
  // 1 with a sizeDelta of -20 in a parent 720 wide give 700.
  const Vec2 ps = (m_AnchorMin == m_AnchorMax) ? Vec2{} : ParentSize();
  return {m_SizeDelta.x + ps.x * (m_AnchorMax.x - m_AnchorMin.x),
          m_SizeDelta.y + ps.y * (m_AnchorMax.y - m_AnchorMin.y)};
}

// Where anchoredPosition is measured from, in the parent's local space (origin at its pivot).
Vec2 RectTransform::AnchorReference() const {
  if (m_AnchorMin == Vec2{0.5f, 0.5f} && m_AnchorMax == m_AnchorMin && !parent())
    return {};  // roots are centred on the screen
  const Vec2 ps = ParentSize();
  const Vec2 pp = parent() ? parent()->m_Pivot : Vec2{0.5f, 0.5f};
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25,
  // which in a parent 400 wide with pivot 0.5 is -100.
  const Vec2 a{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
               m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
  return {ps.x * (a.x - pp.x), ps.y * (a.y - pp.y)};
}

Vec2 RectTransform::localPosition() const {
  if (s_Pass == 0) return AnchorReference() + m_AnchoredPosition;
  // Any transform change renews s_Pass, so a value kept before it no longer matches and is worked
  // out again.
  if (m_LocalPass != s_Pass) {
    m_LocalInPass = AnchorReference() + m_AnchoredPosition;
    m_LocalPass = s_Pass;
  }
  return m_LocalInPass;
}
void RectTransform::SetLocalPosition(Vec2 p) { SetAnchoredPosition(p - AnchorReference()); }

Vec2 RectTransform::lossyScale() const {
  Vec2 s = m_LocalScale;
  for (const RectTransform* p = parent(); p; p = p->parent()) s = {s.x * p->m_LocalScale.x, s.y * p->m_LocalScale.y};
  return s;
}

float RectTransform::canvasRotation() const {
  float r = m_Rotation;
  for (const RectTransform* p = parent(); p; p = p->parent()) r += p->m_Rotation;
  return r;
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
  Vec2 p{local.x * m_LocalScale.x, local.y * m_LocalScale.y};
  // Scale, then rotate, then move; CanvasToLocal must undo these in the reverse order.
  p = Rotate(p, m_Rotation) + localPosition();
  for (const RectTransform* t = parent(); t; t = t->parent()) {
    p = Rotate(Vec2{p.x * t->m_LocalScale.x, p.y * t->m_LocalScale.y}, t->m_Rotation) + t->localPosition();
  }
  return p;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvas) const {
  Vec2 inParent = canvas;
  // The recursion undoes the outermost parent first and this object's own placement last.
  if (const RectTransform* p = parent()) inParent = p->CanvasToLocal(canvas);
  Vec2 q = Rotate(inParent - localPosition(), -m_Rotation);
  // A scale of 0 has no inverse, so that axis answers 0.
  return {m_LocalScale.x != 0 ? q.x / m_LocalScale.x : 0, m_LocalScale.y != 0 ? q.y / m_LocalScale.y : 0};
}

Vec2 RectTransform::canvasPosition() const { return LocalToCanvas({}); }

void RectTransform::SetCanvasPosition(Vec2 p) {
  const RectTransform* par = parent();
  SetLocalPosition(par ? par->CanvasToLocal(p) : p);
}

Rect RectTransform::CanvasRect() const {
  const Vec2 s = size();
  const Vec2 ls = lossyScale();
  const Vec2 c = canvasPosition();
  const Vec2 w{s.x * ls.x, s.y * ls.y};
  return {c.x - w.x * m_Pivot.x, c.y - w.y * m_Pivot.y, w.x, w.y};
}

Vec2 RectTransform::position() const {
  return canvasPosition() * m_Owner->scene().screen().canvasToWorld();
}

void RectTransform::SetPosition(Vec2 world) {
  SetCanvasPosition(world / m_Owner->scene().screen().canvasToWorld());
}

}  // namespace engine
