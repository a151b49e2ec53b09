#pragma once
// Placement of an object in its parent's rectangle, as a UI layout engine does it.
//
// Units are canvas units (the 720 x 1280 reference canvas) below the root canvas object. The
// pivot of an object sits at anchorReference + anchoredPosition in the parent's local space,
// whose origin is the parent's pivot. The anchors are fractions of the parent's rectangle; when
// anchorMin and anchorMax differ the size stretches with the parent (size = sizeDelta + the
// parent's size times their difference).
//
// "World" positions are in world units: canvas space times Scene::canvasToWorld (10 world units
// show the canvas's height), so the board's world constants (a ray of 1 unit, dots 0.5 apart)
// keep their meaning on every screen size.
#include <cstdint>

#include "platform/Math.h"

namespace engine {

class GameObject;

class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : m_Owner(owner) {}

  Vec2 anchoredPosition() const { return m_AnchoredPosition; }
  Vec2 sizeDelta() const { return m_SizeDelta; }
  Vec2 localScale() const { return m_LocalScale; }
  float localRotation() const { return m_Rotation; }  // degrees about z, counter-clockwise
  Vec2 anchorMin() const { return m_AnchorMin; }
  Vec2 anchorMax() const { return m_AnchorMax; }
  Vec2 pivot() const { return m_Pivot; }

  void SetAnchoredPosition(Vec2 p) { m_AnchoredPosition = p; Touch(); }
  void SetSizeDelta(Vec2 s) { m_SizeDelta = s; Touch(); }
  void SetLocalScale(Vec2 s) { m_LocalScale = s; Touch(); }
  void SetLocalScale(float s) { SetLocalScale({s, s}); }
  void SetLocalRotation(float degrees) { m_Rotation = degrees; Touch(); }
  void SetAnchors(Vec2 min, Vec2 max) { m_AnchorMin = min; m_AnchorMax = max; Touch(); }
  void SetAnchor(Vec2 a) { SetAnchors(a, a); }
  void SetPivot(Vec2 p) { m_Pivot = p; Touch(); }
  // Stretch over the whole parent, with no margin.
  void StretchToParent() { SetAnchors({0, 0}, {1, 1}); m_SizeDelta = {}; m_AnchoredPosition = {}; Touch(); }

  // The size of this rectangle in its own units.
  Vec2 size() const;
  // The pivot's position in the parent's local space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);

  // Canvas space (the root's local space): position, scale and rotation after all parents.
  Vec2 canvasPosition() const;
  Vec2 lossyScale() const;
  float canvasRotation() const;
  void SetCanvasPosition(Vec2 p);
  // Maps a point of this object's local space (origin at the pivot) to canvas space and back.
  Vec2 LocalToCanvas(Vec2 local) const;
  Vec2 CanvasToLocal(Vec2 canvas) const;
  // This rectangle's corners in canvas space ignoring rotation: lower-left and size.
  Rect CanvasRect() const;

  // World space, in world units.
  Vec2 position() const;
  void SetPosition(Vec2 world);

  GameObject* gameObject() const { return m_Owner; }
  RectTransform* parent() const;

  // Goes up by one each time any transform anywhere changes; caches compare against it.
  static uint64_t Version() { return s_Version; }
  static void MarkChanged() {
    ++s_Version;
    if (s_Pass) s_Pass = ++s_Passes;  // a change all the same: what the pass kept is stale
  }

  // While one lives each transform's localPosition is worked out once and reused (many colliders
  // share parents when the physics rebuilds its shapes); a transform change starts afresh. The
  // screen must not change meanwhile. The answers are the same bits as without it.
  class ReadOnlyPass {
   public:
    ReadOnlyPass() { s_Pass = ++s_Passes; }
    ~ReadOnlyPass() { s_Pass = 0; }
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;
  };

 private:
  void Touch() { MarkChanged(); }
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;

  GameObject* m_Owner;
  Vec2 m_AnchoredPosition;
  Vec2 m_SizeDelta{100, 100};
  Vec2 m_LocalScale{1, 1};
  float m_Rotation = 0;
  Vec2 m_AnchorMin{0.5f, 0.5f}, m_AnchorMax{0.5f, 0.5f}, m_Pivot{0.5f, 0.5f};
  static inline uint64_t s_Version = 1;
  static inline uint64_t s_Pass = 0;    // the live ReadOnlyPass, 0 for none
  static inline uint64_t s_Passes = 0;
  mutable uint64_t m_LocalPass = 0;     // the pass m_LocalInPass was worked out in
  mutable Vec2 m_LocalInPass;
};

}  // namespace engine
