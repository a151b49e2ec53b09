/*
 * Resets a pooled combo label, picks one of three looks by the combo, then runs a scale and a move
 * tween for as long as the recycle delay.
 */
#include "board/effects/ComboTxtEffect.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

void ComboTxtEffect::Init(int combo, engine::Vec2 blockWorldPos, float normal) {
  auto& rt = transform();
  scene().tweens().Kill(&rt);
  rt.SetPosition(blockWorldPos - engine::Vec2{0, 0.3f * normal});
  const bool digit = combo <= 3;
  if (comboObj) comboObj->SetActive(digit);
  if (nice) nice->SetActive(combo == 4);
  if (wonderful) wonderful->SetActive(combo >= 5);
  // Entry 0 is the picture for 2, so a combo of 3 takes entry 1; below 2 the entry is negative and
  // the picture stays.
  const int entry = combo - 2;
  if (digit && comboNum && entry >= 0 && entry < static_cast<int>(numSprite.size()))
    comboNum->sprite = numSprite[static_cast<size_t>(entry)];
  rt.SetLocalScale(0.5f);
  engine::DOScale(rt, 0.7f, kDuration);
  engine::DOMove(rt, blockWorldPos + engine::Vec2{0, 0.5f * normal}, kDuration);
  RecycleDelay(kDuration);
}
