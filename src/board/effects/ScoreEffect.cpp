/*
 * Shows a score as a pop-up whose growth and recycle delay share one duration.
 */
#include "board/effects/ScoreEffect.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

void ScoreEffect::Init(int score) {
  if (m_Txt) m_Txt->text = "+ " + std::to_string(score);
  auto& rt = transform();
  // A leftover tween would go on changing the scale.
  scene().tweens().Kill(&rt);
  rt.SetLocalScale(1);
  engine::DOScale(rt, 2.0f, kDuration);
  RecycleDelay(kDuration);
}
