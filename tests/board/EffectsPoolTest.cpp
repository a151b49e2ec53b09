// The pooled board effects: their set-up by Init, their animation and their return to the pool.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardServices.h"
#include "board/PoolManager.h"
#include "board/effects/CoinEffect.h"
#include "data/GameDataManager.h"
#include "fakes/FakeGameScreens.h"
#include "board/effects/ComboEffect.h"
#include "board/effects/ComboTxtEffect.h"
#include "board/effects/MergeEffect.h"
#include "board/effects/ScoreEffect.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "online/BackendManager.h"
#include "services/GameSettingManager.h"
#include "services/SequenceManager.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Compares x and y separately, each within `eps`, because tweened and converted positions carry
// float error. Values that Init sets directly are checked with EXPECT_EQ instead.
void ExpectNear(Vec2 got, Vec2 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

// The members initialise in the order they are declared, and each line uses earlier ones: `scene`
// refers into `runner`, and `block` needs `canvas`. Keep that order. Each test adds its templates
// first and then calls Boot itself.
struct EffectsFixture : ::testing::Test {
  engine::HeadlessRunner runner;
  engine::Scene& scene = runner.scene();
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* block = scene.CreateObject("Block", canvas);
  GameObject* templates = scene.CreateObject("Templates");
  PoolManager* pool = scene.CreateObject("Pool")->AddComponent<PoolManager>();

  // An inactive template whose prefab makes a copy with the effect `T`.
  template <class T, class Build>
  Recycler* Template(Build build) {
    GameObject* o = scene.CreateObject("Template", templates);
    auto* r = o->AddComponent<T>();
    // `build` is captured by value because the prefab runs later, when the pool needs a new copy.
    // It runs once for each copy made and not for a reused one, so whatever an earlier use changed
    // is still there when Init is called.
    r->prefab = [build](GameObject* parent) {
      GameObject* copy = parent->scene().CreateObject("Effect", parent);
      build(copy, copy->template AddComponent<T>());
      return copy;
    };
    // The template only identifies its pool and supplies the prefab. Switched off, it takes no
    // part in the scene as an effect.
    o->SetActive(false);
    return r;
  }
  template <class T>
  T* Take(Recycler* tmpl, GameObject* parent) {
    return pool->GetObject<T>(tmpl, &parent->transform());
  }
};

TEST_F(EffectsFixture, MergeStreaksTurnAwayFromTheAbsorbedSideAndReturnWhenTheyArrive) {
  Recycler* tmpl = Template<MergeEffect>([](GameObject* o, MergeEffect* e) {
    e->m_Img = o->AddComponent<engine::Image>();
    e->rectTransform = &o->transform();
  });
  scene.Boot();
  const engine::Color level = engine::Color::Hex(0x3B82F6);
  auto* top = Take<MergeEffect>(tmpl, block);
  auto* bottomLeft = Take<MergeEffect>(tmpl, block);
  top->transform().SetLocalScale(3);  // left over from an earlier use
  top->Init(MergeCheck::TOP, level);
  bottomLeft->Init(MergeCheck::BOTTOMLEFT, level);
  // A streak travels along its own up direction, (-sin a, cos a) for a rotation a. 180 gives (0,
  // -1), straight down and away from TOP; -60 gives (0.866, 0.5), up and right, away from
  // BOTTOMLEFT.
  EXPECT_EQ(top->transform().localRotation(), 180);
  EXPECT_EQ(bottomLeft->transform().localRotation(), -60);
  EXPECT_EQ(top->transform().localScale(), (Vec2{1, 1}));
  EXPECT_EQ(top->m_Img->color, level);
  EXPECT_EQ(bottomLeft->m_Img->color, level);

  // The flight takes between 0.2 and 0.4 seconds: at the first check the streak is under way, at
  // the second it has arrived and is ready for reuse.
  runner.RunSeconds(0.2f);
  EXPECT_FALSE(top->IsPrepared());
  EXPECT_LT(top->transform().anchoredPosition().y, 0);
  runner.RunSeconds(0.2f);
  EXPECT_TRUE(top->IsPrepared());
  EXPECT_TRUE(bottomLeft->IsPrepared());
  ExpectNear(top->transform().anchoredPosition(), {0, -95});
  ExpectNear(bottomLeft->transform().anchoredPosition(), Vec2{0.8660254f, 0.5f} * 95);
  // Both streaks were out at the same time, so one copy could not serve them.
  EXPECT_EQ(pool->PoolSize(tmpl), 2u);
}

TEST_F(EffectsFixture, ComboTextShowsTheWordOfTheComboAndRises) {
  Recycler* tmpl = Template<ComboTxtEffect>([](GameObject* o, ComboTxtEffect* e) {
    engine::Scene& s = o->scene();
    e->comboObj = s.CreateObject("Combo", o);
    // The digit is a child of the combo object, so hiding that object hides the digit with it.
    e->comboNum = s.CreateObject("Digit", e->comboObj)->AddComponent<engine::Image>();
    e->nice = s.CreateObject("Nice", o);
    e->wonderful = s.CreateObject("Wonderful", o);
    // Combo 2 takes the first sprite and combo 3 the second; higher combos show a word and leave
    // the digit alone.
    e->numSprite = {"digit/2", "digit/3"};
  });
  block->transform().SetAnchoredPosition({100, 200});
  scene.Boot();
  const float normal = 1;
  const Vec2 at = block->transform().position();
  struct Case {
    int combo;
    bool comboShown, nice, wonderful;
    std::string digit;
  };
  // The order matters because one copy is reused: 4 must hide the combo object shown for 3, and 7
  // must hide the "nice" shown for 4.
  for (const Case& c : {Case{2, true, false, false, "digit/2"}, Case{3, true, false, false, "digit/3"},
                        Case{4, false, true, false, ""}, Case{7, false, false, true, ""}}) {
    SCOPED_TRACE(c.combo);
    auto* fx = Take<ComboTxtEffect>(tmpl, canvas);
    // Without this, the "digit/3" of the second case would still be on the reused copy and fail
    // the empty digit expected for 4.
    fx->comboNum->sprite.clear();
    fx->Init(c.combo, at, normal);
    EXPECT_EQ(fx->comboObj->activeSelf(), c.comboShown);
    EXPECT_EQ(fx->nice->activeSelf(), c.nice);
    EXPECT_EQ(fx->wonderful->activeSelf(), c.wonderful);
    EXPECT_EQ(fx->comboNum->sprite, c.digit);
    ExpectNear(fx->transform().position(), at - Vec2{0, 0.3f});
    EXPECT_EQ(fx->transform().localScale(), (Vec2{0.5f, 0.5f}));
    runner.RunSeconds(0.5f);
    // One frame beyond the half second, so the check does not depend on the exact frame in which
    // the animation ends.
    runner.Tick();
    EXPECT_TRUE(fx->IsPrepared());
    EXPECT_NEAR(fx->transform().localScale().x, 0.7f, 1e-3f);
  }
  EXPECT_EQ(pool->PoolSize(tmpl), 1u);  // one copy served every combo in turn
}

TEST_F(EffectsFixture, ComboTextEndsHalfANormalAboveTheBlock) {
  // No objects or sprites are attached, so Init also has to work with these members unset.
  Recycler* tmpl = Template<ComboTxtEffect>([](GameObject*, ComboTxtEffect*) {});
  scene.Boot();
  auto* fx = Take<ComboTxtEffect>(tmpl, canvas);
  // With a normal of 2 the text ends 2 / 2 = 1 above the given point: from (1, 2) to (1, 3).
  fx->Init(5, {1, 2}, 2);
  // Stops just short of the half-second end, hence the wider tolerance of 0.02.
  runner.RunSeconds(0.49f);
  ExpectNear(fx->transform().position(), {1, 3}, 0.02f);
}

TEST_F(EffectsFixture, ScorePopupAndBurstsReturnAfterTheirTime) {
  Recycler* score = Template<ScoreEffect>([](GameObject* o, ScoreEffect* e) { e->m_Txt = o->AddComponent<engine::Text>(); });
  Recycler* burst = Template<ComboEffect>([](GameObject* o, ComboEffect* e) {
    e->ps = o->AddComponent<engine::ParticleSystem>();
    e->ps->loop = false;
    // With play on awake off, the playing state checked below can only come from Init.
    e->ps->playOnAwake = false;
    e->ps->startColor = engine::Color::Hex(0x123456);
  });
  scene.Boot();
  auto* popup = Take<ScoreEffect>(score, canvas);
  popup->Init(16);
  EXPECT_EQ(popup->m_Txt->text, "+ 16");
  const engine::Color red = engine::Color::Hex(0xFF0000);
  auto* boom = Take<ComboEffect>(burst, canvas);
  boom->Init(&red);
  EXPECT_EQ(boom->ps->startColor, red);
  EXPECT_TRUE(boom->ps->isPlaying());
  // At 0.55 seconds the popup is done while the burst still runs; the burst is back by 1.05.
  runner.RunSeconds(0.55f);
  EXPECT_TRUE(popup->IsPrepared());
  EXPECT_NEAR(popup->transform().localScale().x, 2, 1e-3f);
  EXPECT_FALSE(boom->IsPrepared());
  runner.RunSeconds(0.5f);
  EXPECT_TRUE(boom->IsPrepared());
  // The same copy taken again without a colour has the template's colour back.
  auto* again = Take<ComboEffect>(burst, canvas);
  // This must be the used copy, last coloured red. A new one would get the template's colour from
  // its build and prove nothing about Init.
  ASSERT_EQ(again, boom);
  again->Init(nullptr);
  EXPECT_EQ(again->ps->startColor, engine::Color::Hex(0x123456));
}

TEST_F(EffectsFixture, CoinJumpsToTheCounterInARegisteredSequenceThenPlaysAndReturns) {
  auto* registry = scene.CreateObject("Sequences")->AddComponent<SequenceManager>();
  FakeGameScreens screens;
  scene.Provide<GameScreens>(screens);
  GameObject* managers = scene.CreateObject("Managers");
  auto* settings = managers->AddComponent<GameSettingManager>();
  BoardServices services({*managers->AddComponent<SoundManager>(), *settings,
                          *managers->AddComponent<GameDataManager>(), *managers->AddComponent<BackendManager>()});
  Recycler* tmpl = Template<CoinEffect>([](GameObject*, CoinEffect*) {});
  GameObject* counter = scene.CreateObject("CoinCounter", canvas);
  counter->transform().SetAnchoredPosition({250, 590});
  scene.Boot();
  auto* coin = Take<CoinEffect>(tmpl, canvas);
  const Vec2 start{1, -2};
  coin->Init(start, &counter->transform(), *registry, services);
  ExpectNear(coin->transform().position(), start);
  // Init registers the flight at once, so it can be killed from its very first frame.
  EXPECT_EQ(registry->m_Liset_Sequence.size(), 1u);
  runner.RunSeconds(0.25f);
  EXPECT_FALSE(coin->IsPrepared());
  // The sound belongs to the arrival, so nothing has been asked for in mid-flight.
  EXPECT_TRUE(SoundManager::Instance->asked.empty());
  runner.RunSeconds(0.3f);
  EXPECT_TRUE(coin->IsPrepared());
  ExpectNear(coin->transform().position(), counter->transform().position());
  EXPECT_EQ(SoundManager::Instance->asked, std::vector<std::string>{"Get Gold"});
  EXPECT_EQ(screens.calls, std::vector<std::string>{"HudCoins"});
  // A finished flight also leaves the registry, so a later kill finds only flights still under
  // way.
  EXPECT_TRUE(registry->m_Liset_Sequence.empty());

  // Leaving the game kills the registered flight: no sound, and the coin is back in its pool.
  auto* second = Take<CoinEffect>(tmpl, canvas);
  ASSERT_EQ(second, coin);
  second->Init(start, &counter->transform(), *registry, services);
  registry->KillAllSequence();
  // No frame has run since the kill, so the return happens within KillAllSequence itself.
  EXPECT_TRUE(second->IsPrepared());
  // One second is longer than a whole flight, so an arrival that survived the kill would show up
  // as a second sound.
  runner.RunSeconds(1);
  EXPECT_EQ(SoundManager::Instance->asked.size(), 1u);
  EXPECT_EQ(pool->PoolSize(tmpl), 1u);
}

}  // namespace
