/*
 * Starts the board's visual effects from pooled copies. Take is the common path: it copies a
 * template under a parent and, given a transform, moves the copy to that world position. The
 * callers cast the copy to its effect type, set what scale they need and start it. A template left
 * null skips its effect. Wire has to run before the first copy is taken, because the pool is
 * reached through m_Links. Shake needs neither and tweens the HUD transform itself.
 */
#include "board/BoardEffects.h"

#include "board/BreakHexagon.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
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

namespace {
constexpr float kBurstScale = 134;
constexpr float kGlowScale = 100;
}  // namespace

void BoardEffects::Wire(PoolManager& pool, GameScreens& screens, SequenceManager& sequences,
                        BoardServices& services) {
  // Links holds references, which cannot be reassigned, so emplace builds a new one. Until this
  // has run, value() throws.
  m_Links.emplace(Links{pool, screens, sequences, services});
}

Recycler* BoardEffects::Take(Recycler* tmpl, engine::RectTransform* parent, engine::RectTransform* at) {
  // Tested before m_Links is read, so an effect without a template does nothing even when Wire has
  // not run.
  if (!tmpl) return nullptr;
  Recycler* copy = m_Links.value().pool.GetObject(tmpl, parent);
  if (copy && at) copy->transform().SetPosition(at->position());
  return copy;
}

void BoardEffects::Break(engine::RectTransform* at, int num, int showNum) {
  // dynamic_cast turns a null copy into a null result, so one test covers a missing template too.
  auto* debris = dynamic_cast<BreakHexagon*>(
      Take(m_Templates.breakHexagon, &m_Game.transform(), at));
  if (!debris) return;
  // A pooled copy may still carry the rotation and scale of its last run.
  debris->transform().SetLocalRotation(0);
  debris->transform().SetLocalScale(1);
  debris->Break(m_Game.BlockSprite(num), showNum, m_Game.scene().random().Range(-1.0f, 1.0f));
}

void BoardEffects::Merge(engine::RectTransform* block, MergeCheck direction, int num) {
  // Parented to the block itself, so the streak moves along with it; no position is copied.
  if (auto* fx = dynamic_cast<MergeEffect*>(Take(m_Templates.merge, block, nullptr)))
    fx->Init(direction, m_Game.EffectColor(num));
}

void BoardEffects::FirstBurst(engine::RectTransform* at) {
  if (auto* fx = dynamic_cast<ComboEffect*>(Take(m_Templates.combo2, m_Game.Places().gameUITran, at))) {
    fx->transform().SetLocalScale(kBurstScale);
    const engine::Color white = engine::Color::White();
    // Init takes the colour by pointer: white here, the block's own colour in Boom, and nullptr in
    // ComboBurst, which passes none.
    fx->Init(&white);
  }
}

void BoardEffects::ComboBurst(engine::RectTransform* at) {
  if (auto* fx = dynamic_cast<ComboEffect*>(Take(m_Templates.combo, m_Game.Places().mapParent, at))) {
    fx->transform().SetLocalScale(kBurstScale);
    fx->Init(nullptr);
  }
}

void BoardEffects::Boom(engine::RectTransform* at, int num) {
  if (auto* fx = dynamic_cast<ComboEffect*>(Take(m_Templates.combo2, m_Game.Places().gameUITran, at))) {
    fx->transform().SetLocalScale(kBurstScale);
    const engine::Color color = m_Game.EffectColor(num);
    fx->Init(&color);
  }
}

void BoardEffects::ComboText(engine::RectTransform* at, int combo) {
  // Take gets no transform because Init receives the world position itself. `at` is dereferenced
  // here, so it must not be null when the template is set.
  if (auto* fx = dynamic_cast<ComboTxtEffect*>(Take(m_Templates.comboTxt, m_Game.Places().mapParent, nullptr)))
    fx->Init(combo, at->position(), m_Game.Normal());
}

void BoardEffects::Score(engine::RectTransform* at, int value) {
  if (auto* fx = dynamic_cast<ScoreEffect*>(Take(m_Templates.score, m_Game.Places().mapParent, at))) {
    fx->transform().SetLocalScale(1);
    fx->Init(value);
  }
}

void BoardEffects::Coin(engine::Vec2 from, int value) {
  if (auto* fx = dynamic_cast<CoinEffect*>(Take(m_Templates.coin, m_Game.Places().gameUITran, nullptr))) {
    fx->Init(from, m_Game.Places().coinTran, m_Links.value().sequences, m_Links.value().services);
    // The HUD is told of flying coins only when an effect really started, so a missing template
    // announces nothing.
    m_Links.value().screens.HudCoinsFlying(value);
  }
}

void BoardEffects::Glow(engine::RectTransform* at) {
  if (auto* fx = dynamic_cast<GlowEffect*>(Take(m_Templates.glow, m_Game.Places().gameUITran, at))) {
    fx->transform().SetLocalScale(kGlowScale);
    fx->Init();
  }
}

void BoardEffects::Shake() {
  engine::RectTransform* hud = m_Game.Places().gameUITran;
  // The test finds tweens by their target, here the HUD transform, so this shake must keep that
  // target for the next call to notice it.
  if (!hud || m_Game.scene().tweens().IsTweening(hud)) return;
  engine::DOShakePosition(*hud, 0.2f, 10, 10, 0, true, true);
}
