// The effects the board asks for. Each takes a copy of its template from the pool, parents and
// places it, and lets the effect run; every effect gives itself back to the pool at its end.
#include "board/BreakHexagon.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
#include "board/Hexagon.h"
#include "board/PoolManager.h"
#include "board/effects/CoinEffect.h"
#include "board/effects/ComboEffect.h"
#include "board/effects/ComboTxtEffect.h"
#include "board/effects/GlowEffect.h"
#include "board/effects/MergeEffect.h"
#include "board/effects/ScoreEffect.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

Recycler* GameManager::TakeEffect(Recycler* tmpl, engine::RectTransform* parent, engine::RectTransform* at) {
  if (!tmpl) return nullptr;
  Recycler* copy = Links().pool.GetObject(tmpl, parent);
  if (copy && at) copy->transform().SetPosition(at->position());
  return copy;
}

void GameManager::CreateBreakHexagon(engine::RectTransform* hexaTran, int num, int showNum) {
  auto* debris = dynamic_cast<BreakHexagon*>(TakeEffect(breakHexagonObj, &transform(), hexaTran));
  if (!debris) return;
  debris->transform().SetLocalRotation(0);
  debris->transform().SetLocalScale(1);
  debris->Break(BlockSprite(num), showNum, scene().random().Range(-1.0f, 1.0f));
}

void GameManager::CreateMergeEffect(engine::RectTransform* hexaTran, MergeCheck mergeCheck, int num) {
  if (auto* fx = dynamic_cast<MergeEffect*>(TakeEffect(mergeEffectObj, hexaTran, nullptr)))
    fx->Init(mergeCheck, EffectColor(num));
}

void GameManager::CreateComboEffect2(engine::RectTransform* hexaTran) {
  if (auto* fx = dynamic_cast<ComboEffect*>(TakeEffect(comboEffect2Obj, gameUITran, hexaTran))) {
    fx->transform().SetLocalScale(134);
    const engine::Color white = engine::Color::White();
    fx->Init(&white);
  }
}

void GameManager::CreateComboEffect(engine::RectTransform* hexaTran) {
  if (auto* fx = dynamic_cast<ComboEffect*>(TakeEffect(comboEffectObj, mapParent, hexaTran))) {
    fx->transform().SetLocalScale(134);
    fx->Init(nullptr);
  }
}

void GameManager::CreateBoomEffect(engine::RectTransform* hexaTran, int num) {
  if (auto* fx = dynamic_cast<ComboEffect*>(TakeEffect(comboEffect2Obj, gameUITran, hexaTran))) {
    fx->transform().SetLocalScale(134);
    const engine::Color color = EffectColor(num);
    fx->Init(&color);
  }
}

void GameManager::CreateComboTxtEffect(engine::RectTransform* hexaTran, int comboCount) {
  if (auto* fx = dynamic_cast<ComboTxtEffect*>(TakeEffect(comboTxtEffectObj, mapParent, nullptr)))
    fx->Init(comboCount, hexaTran->position(), normal);
}

void GameManager::CreateScoreEffet(engine::RectTransform* hexaTran, int value) {
  if (auto* fx = dynamic_cast<ScoreEffect*>(TakeEffect(scoreEffectObj, mapParent, hexaTran))) {
    fx->transform().SetLocalScale(1);
    fx->Init(value);
  }
}

void GameManager::CreateCoinEffect(engine::Vec2 startWorldPos) {
  if (auto* fx = dynamic_cast<CoinEffect*>(TakeEffect(coinEffectObj, gameUITran, nullptr))) {
    fx->Init(startWorldPos, coinTran);
    Screens().HudCoinsFlying(Hexagon::kCoinValue);
  }
}

void GameManager::CreateGlowEffect(engine::RectTransform* hexaTran) {
  if (auto* fx = dynamic_cast<GlowEffect*>(TakeEffect(glowEffectObj, gameUITran, hexaTran))) {
    fx->transform().SetLocalScale(100);
    fx->Init();
  }
}

void GameManager::ShakeMap() {
  if (!gameUITran || scene().tweens().IsTweening(gameUITran)) return;
  engine::DOShakePosition(*gameUITran, 0.2f, 10, 10, 0, true, true);
}
