/*
 * Sends a pooled streak from its anchor along its own up direction, turned by the absorbed
 * neighbour's side, and recycles it from the tween's completion callback.
 */
#include "board/effects/MergeEffect.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

float MergeEffect::Rotation(MergeCheck mergeCheck) {
  switch (mergeCheck) {
    case MergeCheck::TOPLEFT: return -120;
    case MergeCheck::TOP: return 180;
    case MergeCheck::TOPRIGHT: return 120;
    case MergeCheck::BOTTOMLEFT: return -60;
    case MergeCheck::BOTTOM: return 0;
    case MergeCheck::BOTTOMRIGHT: return 60;
  }
  return 0;
}

void MergeEffect::Init(MergeCheck mergeCheck, engine::Color color) {
  engine::RectTransform& rt = rectTransform ? *rectTransform : transform();
  // A tween left on a reused copy would fight the new one.
  scene().tweens().Kill(&rt);
  rt.SetLocalScale(1);
  rt.SetAnchoredPosition({0, 0});
  const float angle = Rotation(mergeCheck);
  rt.SetLocalRotation(angle);
  if (m_Img) m_Img->color = color;
  // The streak's own up direction after its rotation.
  const engine::Vec2 up = engine::Rotate({0, 1}, angle);
  // BOTTOM has angle 0 and flies to (0, 95); TOP has 180 and flies to (0, -95).
  engine::DOAnchorPos(rt, up * kDistance, kDuration)->OnComplete([this] { Recycle(); });
}
