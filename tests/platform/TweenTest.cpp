// Easing curves, tween timing, loops, sequences and kills, driven through the scene's frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScreenSize.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

using namespace engine;

namespace {

// Steps of a quarter second add up exactly, so the ends of tweens fall on frames.
constexpr float kQuarter = 0.25f;

// Holds the scene that drives the tweens and a log that callbacks write to, so a test can check
// both which callbacks ran and in what order. Google Test builds a new fixture for each test, so
// both start empty.
struct TweenFixture : ::testing::Test {
  Scene scene;
  std::vector<std::string> log;
  void Run(float seconds, float dt = kQuarter) {
    // The small margin keeps rounding in the sum from adding a frame. Time passes in whole frames,
    // so a span that is no multiple of dt is rounded up: 0.25 s in steps of 0.1 s gives three
    // frames, 0.3 s.
    for (float t = 0; t < seconds - 1e-6f; t += dt) scene.Tick(dt);
  }
  // The lambdas hold v by reference, so the float must live as long as the tween may still be
  // ticked.
  TweenPtr Linear(float& v, float end, float duration) {
    return To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)->SetEase(Ease::Linear);
  }
  std::function<void()> Note(const std::string& what) {
    // The text is captured by value because the callback runs long after the argument is gone.
    return [this, what] { log.push_back(what); };
  }
};

}  // namespace

TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t, want;
  };
  // The values follow from the usual formulas, such as InOutQuad at 0.25 = 2 x 0.0625 = 0.125 and
  // OutExpo at 0.5 = 1 - 2^-5 = 0.96875. The In and Out forms mirror each other: InBounce at 0.5
  // is 1 - 0.765625. The Back curves leave the range 0 to 1 on purpose.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutBounce, 0.25f, 0.47265625f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  // Goes through the enum by number up to InOutBounce, so a curve inserted before that one is
  // covered without a change here.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 2), 1) << e;  // clamped
  }
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndStartIsReadAfterTheDelay) {
  float v = 0;
  auto t = To([&v] { return v; }, [&v](float x) { v = x; }, 10, 1)
               ->SetDelay(0.5f)
               ->OnComplete(Note("done"));
  v = 2;  // changed after creation: the tween starts from here
  Run(0.5f);
  EXPECT_FLOAT_EQ(v, 2);
  Run(0.5f);
  // Halfway through, OutQuad has covered 0.75 of the way, so from 2 to 10 the value is 2 + 6 = 8.
  // A start read at creation would have given 7.5.
  EXPECT_FLOAT_EQ(v, 2 + 8 * 0.75f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenFixture, SequenceTimingWithJoinInsertAndCallbacks) {
  float a = 0, b = 0, c = 5;
  auto s = Sequence::Create();
  // On the timeline a runs from 0 to 1, b from 0 to 0.5 beside it, and c from 1.5 to 2. Inserting
  // c moves the end to 2, which is where the appended callback lands.
  s->Append(Linear(a, 1, 1))
      ->Join(Linear(b, 2, 0.5f)->OnComplete(Note("b done")))
      ->Insert(1.5f, Linear(c, 1, 0.5f))
      ->InsertCallback(0.75f, Note("0.75"))
      ->AppendCallback(Note("end"))
      ->OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s->Duration(), 2);
  Run(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 1);
  Run(0.5f);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"b done", "0.75"}));
  Run(0.5f);  // 1.25 s
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(c, 5);  // not reached yet
  // Changed before its tween begins. A child reads its start value when its own time comes, so c
  // goes from 3 to 1 and is at 2 halfway.
  c = 3;
  Run(0.5f);  // 1.75 s: c started at 1.5 from 3
  EXPECT_FLOAT_EQ(c, 2);
  Run(0.25f);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b done", "0.75", "end", "complete"}));
  EXPECT_FALSE(s->IsActive());
  // A finished sequence must leave the scene's list, and its children may not linger there as
  // tweens of their own.
  EXPECT_EQ(scene.tweens().activeCount(), 0u);
}

TEST_F(TweenFixture, PrependAndIntervalsShiftTheTimeline) {
  float a = 0, b = 0;
  auto s = Sequence::Create();
  // The appended part is 1 s long. Prepending b moves it by 0.25 s and the leading gap moves
  // everything by another 0.25 s: b runs from 0.25 to 0.5, a from 0.5 to 1, and the callback fires
  // at 1.5.
  s->Append(Linear(a, 1, 0.5f))
      ->AppendInterval(0.5f)
      ->AppendCallback(Note("after gap"))
      ->Prepend(Linear(b, 1, 0.25f))
      ->PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(b, 0);
  Run(0.25f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(a, 0);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_TRUE(log.empty());
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"after gap"}));
}

TEST_F(TweenFixture, KilledSequenceNeverRunsItsCompletion) {
  float a = 0;
  auto s = Sequence::Create();
  s->Append(Linear(a, 1, 1))
      ->AppendCallback(Note("callback"))
      ->OnComplete(Note("complete"))
      ->OnKill(Note("kill"));
  Run(0.5f);
  s->Kill();
  Run(2);
  // The child stops with its sequence and keeps the value it had reached; it is neither finished
  // nor put back.
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
  s->Kill();  // a second kill does nothing
  EXPECT_EQ(log.size(), 1u);

  // Killed by its own callback in the middle of a frame: what comes after never runs.
  log.clear();
  SequencePtr self = Sequence::Create();
  // Two callbacks share the time 0.5 and run in the order they were added. The first kills the
  // sequence, so the second must be skipped although it is due in the same frame.
  self->InsertCallback(0.5f, [&] { self->Kill(); })
      ->InsertCallback(0.5f, Note("same time"))
      ->AppendInterval(1)
      ->OnComplete(Note("complete"));
  Run(2);
  EXPECT_TRUE(log.empty());

  // KillAll without completion, and Kill(true) completing at once.
  auto k1 = Sequence::Create()->AppendInterval(1)->OnComplete(Note("k1"));
  float d = 0;
  auto k2 = Sequence::Create();
  k2->Append(Linear(d, 4, 1))->AppendCallback(Note("k2 callback"))->OnComplete(Note("k2"));
  scene.tweens().KillAll();
  EXPECT_FALSE(k1->IsActive());
  EXPECT_FALSE(k2->IsActive());
  auto k3 = Sequence::Create();
  k3->Append(Linear(d, 4, 1))->AppendCallback(Note("k3 callback"))->OnComplete(Note("k3"));
  // Kill with true first jumps to the end: d takes its final value, the callbacks still ahead run,
  // and then the completion. The log afterwards holds nothing from k1 or k2, which KillAll ended
  // silently.
  k3->Kill(true);
  EXPECT_FLOAT_EQ(d, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"k3 callback", "k3"}));
}

TEST_F(TweenFixture, LoopsEndWhereTheirTypeSays) {
  struct Case {
    int loops;
    LoopType type;
    float mid, end;
  };
  // 0 -> 10 over 1 s, linear; `mid` is the value at 1.25 s.
  const Case cases[] = {
      {2, LoopType::Restart, 2.5f, 10}, {2, LoopType::Yoyo, 7.5f, 0},
      {3, LoopType::Yoyo, 7.5f, 10},    {2, LoopType::Incremental, 12.5f, 20},
      {12, LoopType::Yoyo, 7.5f, 0},
  };
  for (const Case& c : cases) {
    float v = 0;
    int completions = 0;
    auto t = Linear(v, 10, 1)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completions; });
    Run(1.25f);
    EXPECT_FLOAT_EQ(v, c.mid) << c.loops;
    // Runs past the end on purpose, so a value that moved on or a second completion would show up.
    Run(c.loops + 1.0f);
    EXPECT_FLOAT_EQ(v, c.end) << c.loops;
    EXPECT_EQ(completions, 1) << c.loops;
  }
  float v = 0;
  auto forever = Linear(v, 10, 1)->SetLoops(-1, LoopType::Yoyo);
  Run(9.5f);
  // After 9.5 s nine loops are done and the tenth, a backward one, is halfway.
  EXPECT_FLOAT_EQ(v, 5);
  EXPECT_TRUE(forever->IsActive());
  forever->Complete();  // ends the current (backward) loop
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_FALSE(forever->IsActive());
}

TEST_F(TweenFixture, SequenceLoopsReplayTheirCallbacks) {
  float a = 0;
  auto s = Sequence::Create();
  s->Append(Linear(a, 1, 0.5f))
      ->AppendCallback(Note("end of loop"))
      ->SetLoops(3)
      ->OnComplete(Note("complete"));
  Run(0.75f);
  EXPECT_FLOAT_EQ(a, 0.5f);  // second loop, restarted from 0
  // This takes the total to 1.75 s, beyond the 1.5 s of three loops. The callback has then run
  // once per loop, the completion only once.
  Run(1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"end of loop", "end of loop", "end of loop", "complete"}));

  // Yoyo: the second loop plays the timeline backwards, children included, callbacks not.
  log.clear();
  float b = 0;
  auto y = Sequence::Create();
  y->Append(Linear(b, 1, 1))->InsertCallback(0.5f, Note("half"))->SetLoops(2, LoopType::Yoyo);
  Run(1.25f);
  // A quarter into the backward loop, b is at 1 - 0.25.
  EXPECT_FLOAT_EQ(b, 0.75f);
  Run(1);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FALSE(y->IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"half"}));
}

TEST_F(TweenFixture, SpeedBasedDurationIsDistanceOverSpeedFromTheStart) {
  auto* o = scene.CreateObject("o");
  // The third argument is a speed here, in units per second. From the original place at (0, 0) the
  // way would be 50 units and take 0.5 s; from the new one it is 100 units and takes 1 s.
  auto t = DOAnchorPos(o->transform(), {30, 40}, 100)->SetSpeedBased()->SetEase(Ease::Linear);
  o->transform().SetAnchoredPosition({-30, -40});  // moved before the first frame: 100 units
  Run(0.25f);
  EXPECT_FLOAT_EQ(t->Duration(), 1);
  // A quarter of the way from -30 to 30 is -30 + 15.
  EXPECT_NEAR(o->transform().anchoredPosition().x, -15, 1e-4);
  Run(0.75f);
  EXPECT_EQ(o->transform().anchoredPosition(), (Vec2{30, 40}));
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenFixture, TargetsKillAndReport) {
  auto* o = scene.CreateObject("o");
  auto* img = o->AddComponent<Image>();
  // The two tweens have different targets, the image and the transform, though both belong to one
  // object. Killing by image must therefore leave the scaling alive.
  auto fill = DOFillAmount(*img, 0, 1);
  auto scale = DOScale(o->transform(), 2, 1);
  EXPECT_TRUE(scene.tweens().IsTweening(img));
  EXPECT_TRUE(scene.tweens().IsTweening(&o->transform()));
  Run(0.5f);
  EXPECT_EQ(scene.tweens().Kill(img), 1);
  EXPECT_FALSE(scene.tweens().IsTweening(img));
  // OutQuad has covered 0.75 of the way from 1 to 0 after half the time.
  EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);  // stopped where it was
  EXPECT_TRUE(scale->IsActive());
  // A child of a sequence counts as tweening its target; killing it leaves the sequence running.
  float x = 0;
  auto s = Sequence::Create();
  s->Append(DOFade(*img, 0, 1))->Append(Linear(x, 1, 1)->SetId("x"))->OnComplete(Note("complete"));
  Run(0.25f);
  EXPECT_TRUE(scene.tweens().IsTweening(img));
  EXPECT_EQ(scene.tweens().Kill(img), 1);
  // This child is due at 1 s and has not started, so x stays 0. The sequence keeps the time of
  // both killed children and still completes.
  EXPECT_EQ(scene.tweens().KillById("x"), 1);
  Run(2);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenFixture, DestroyedTargetsKillTheirTweensAndInactiveOnesKeepGoing) {
  auto* parent = scene.CreateObject("parent");
  auto* o = scene.CreateObject("o", parent);
  auto* img = o->AddComponent<Image>();
  auto fill = DOFillAmount(*img, 0, 1)->OnComplete(Note("fill done"))->OnKill(Note("fill killed"));
  float x = 0;
  auto s = Sequence::Create();
  s->Append(DOScale(o->transform(), 3, 1))
      ->Join(Linear(x, 1, 1))
      ->OnComplete(Note("sequence done"));
  auto* other = scene.CreateObject("other");
  other->SetActive(false);
  auto move = DOAnchorPosX(other->transform(), 50, 1);
  Run(0.5f);
  // Destroying the parent takes the child object and its image along. The tween on that image gets
  // its kill callback but not its completion.
  scene.Destroy(parent);
  EXPECT_FALSE(fill->IsActive());
  EXPECT_FALSE(scene.tweens().IsTweening(img));
  Run(1);
  EXPECT_FLOAT_EQ(x, 1);  // the sequence lost its child on the dead object, not its timeline
  EXPECT_EQ(log, (std::vector<std::string>{"fill killed", "sequence done"}));
  EXPECT_FLOAT_EQ(other->transform().anchoredPosition().x, 50);
}

TEST_F(TweenFixture, JumpShakeAndPunchEndWhereTheyShould) {
  scene.screen() = Screen(720, 1280);
  auto* o = scene.CreateObject("o");
  auto jump = DOLocalJump(o->transform(), {100, 0}, 30, 1, 1)->SetEase(Ease::Linear);
  // At half time a single jump is halfway along x and at its full height of 30.
  Run(0.5f);
  EXPECT_NEAR(o->transform().anchoredPosition().x, 50, 1e-4);
  EXPECT_NEAR(o->transform().anchoredPosition().y, 30, 1e-4);  // the top of the arc
  Run(0.5f);
  EXPECT_EQ(o->transform().anchoredPosition(), (Vec2{100, 0}));
  // DOJump is in world units: an arc of 0.3 rises 0.3 x 128 canvas units at 16:9.
  DOJump(o->transform(), {0, 0}, 0.3f, 1, 1)->SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(o->transform().anchoredPosition().y, 38.4f, 1e-3);
  Run(0.5f);
  EXPECT_NEAR(o->transform().anchoredPosition().x, 0, 1e-3);
  o->transform().SetAnchoredPosition({100, 0});

  auto shake = DOShakePosition(o->transform(), 0.5f, 10, 10, 0, true, true);
  bool moved = false, whole = true;
  // Checked on every update, because the end position alone could not tell a shake from no
  // movement. The bound lies half a unit above the strength of 10, as snapping to whole units can
  // lengthen the offset a little.
  shake->OnUpdate([&] {
    const Vec2 p = o->transform().anchoredPosition();
    moved = moved || p != Vec2{100, 0};
    whole = whole && p.x == std::round(p.x) && p.y == std::round(p.y);
    EXPECT_LE(Distance(p, {100, 0}), 10.5f);
  });
  Run(0.5f, 1 / 60.f);
  // Thirty steps of 1/60 need not add up to exactly 0.5 in floating point, so one more frame makes
  // sure the shake has ended.
  scene.Tick(1 / 60.f);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(whole);
  EXPECT_EQ(o->transform().anchoredPosition(), (Vec2{100, 0}));

  DOPunchScale(o->transform(), {0.5f, 0.5f}, 0.5f);
  Run(1);
  EXPECT_EQ(o->transform().localScale(), (Vec2{1, 1}));
}

TEST_F(TweenFixture, IntegerCountUpAndColours) {
  int shown = -1;
  int value = 0;
  // Getter and setter work on int, so an integer tween is made. The setter also fills shown, which
  // starts at -1 and so cannot pass for a counted value.
  To([&] { return value; }, [&](int v) { value = shown = v; }, 1000, 1)->SetEase(Ease::Linear);
  Run(0.25f, 0.1f);  // 0.3 s
  EXPECT_EQ(shown, 300);
  Run(1);
  EXPECT_EQ(shown, 1000);

  auto* o = scene.CreateObject("o");
  auto* img = o->AddComponent<Image>();
  img->color = Color::Black();
  // Both tweens write to the same colour at the same time. After 0.25 s red is halfway to 1, while
  // alpha follows the slower fade, a quarter of the way from 1 to 0, and is not held at 1 by the
  // colour tween.
  DOColor(*img, Color{1, 0, 1, 1}, 0.5f)->SetEase(Ease::Linear);
  DOFade(*img, 0, 1)->SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_FLOAT_EQ(img->color.r, 0.5f);
  EXPECT_FLOAT_EQ(img->color.a, 0.75f);
}

TEST(TweenLifetime, HandlesOutliveTheirScene) {
  TweenPtr kept;
  float v = 0;
  {
    Scene scene;
    // The handle is stored outside the scene's block. FAIL in the completion catches both the
    // scene's end and the later Kill(true) if either one completes the tween.
    kept = To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)->OnComplete([] { FAIL(); });
    scene.Tick(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);  // a float tween, though its end is written as an integer
  }
  EXPECT_FALSE(kept->IsActive());
  // Asking a dead tween to complete must do nothing, so v keeps the 0.75 of its last frame.
  kept->Kill(true);
  EXPECT_NE(v, 1);
}
