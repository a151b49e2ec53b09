// The effects the board asks for. Each takes a copy of its template from the pool, places it and
// gives it back after its fixed life; the effects' own animations are the effect components'.
#include "board/BreakHexagon.h"
#include "board/GameManager.h"
#include "board/PoolManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

Recycler* GameManager::TakeEffect(Recycler* tmpl, engine::RectTransform* parent, engine::RectTransform* at) {
  if (!tmpl || !PoolManager::Instance) return nullptr;
  Recycler* copy = PoolManager::Instance->GetObject(tmpl, parent);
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
  static constexpr float kRotation[] = {-120, 180, 120, -60, 0, 60};  // by MergeCheck
  Recycler* fx = TakeEffect(mergeEffectObj, hexaTran, nullptr);
  if (!fx) return;
  fx->transform().SetLocalScale(1);
  fx->transform().SetAnchoredPosition({0, 0});
  fx->transform().SetLocalRotation(kRotation[static_cast<int>(mergeCheck)]);
  if (auto* img = fx->gameObject()->GetComponent<engine::Image>()) img->SetColor(EffectColor(num));
  fx->RecycleDelay(0.35f);
}

void GameManager::CreateComboEffect2(engine::RectTransform* hexaTran) {
  if (Recycler* fx = TakeEffect(comboEffect2Obj, gameUITran, hexaTran)) {
    fx->transform().SetLocalScale(134);
    fx->RecycleDelay(1);
  }
}

void GameManager::CreateComboEffect(engine::RectTransform* hexaTran) {
  if (Recycler* fx = TakeEffect(comboEffectObj, mapParent, hexaTran)) {
    fx->transform().SetLocalScale(134);
    fx->RecycleDelay(1);
  }
}

void GameManager::CreateBoomEffect(engine::RectTransform* hexaTran, int) {
  if (Recycler* fx = TakeEffect(comboEffect2Obj, gameUITran, hexaTran)) {
    fx->transform().SetLocalScale(134);
    fx->RecycleDelay(1);
  }
}

void GameManager::CreateComboTxtEffect(engine::RectTransform* hexaTran, int) {
  if (Recycler* fx = TakeEffect(comboTxtEffectObj, mapParent, hexaTran)) {
    fx->transform().SetLocalScale(0.5f);
    fx->RecycleDelay(0.5f);
  }
}

void GameManager::CreateScoreEffet(engine::RectTransform* hexaTran, int value) {
  if (Recycler* fx = TakeEffect(scoreEffectObj, mapParent, hexaTran)) {
    fx->transform().SetLocalScale(1);
    if (auto* label = fx->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText("+ " + std::to_string(value));
    fx->RecycleDelay(0.5f);
  }
}

void GameManager::CreateCoinEffect(engine::Vec2 startWorldPos) {
  if (Recycler* fx = TakeEffect(coinEffectObj, gameUITran, nullptr)) {
    fx->transform().SetPosition(startWorldPos);
    fx->transform().SetLocalScale(1);
    fx->RecycleDelay(0.5f);
  }
}

void GameManager::CreateGlowEffect(engine::RectTransform* hexaTran) {
  if (Recycler* fx = TakeEffect(glowEffectObj, gameUITran, hexaTran)) {
    fx->transform().SetLocalScale(100);
    fx->RecycleDelay(0.4f);
  }
}

// Shaking the HUD needs the tweening library's shake; the board keeps still until it is there.
void GameManager::ShakeMap() {}
