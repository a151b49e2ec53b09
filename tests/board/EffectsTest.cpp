// The spline mover and the decorations that keep state from frame to frame.
#include <gtest/gtest.h>

#include <cmath>

#include "board/effects/ItemMoving.h"
#include "board/effects/Laser.h"
#include "board/effects/MyBezierSpline.h"
#include "board/effects/MyBezierSplineWalker.h"
#include "board/effects/Rotate.h"
#include "board/effects/WoobleCam.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"

namespace {

using engine::Vec2;

// SetUp does not boot the scene, so that each test can add its own objects first and call Boot
// itself.
struct SplineFixture : ::testing::Test {
  engine::HeadlessRunner runner;
  engine::Scene& scene = runner.scene();
  engine::GameObject* canvas = scene.CreateObject("Canvas");
  MyBezierSpline* spline = nullptr;
  float toWorld = 0;

  void SetUp() override {
    auto* path = scene.CreateObject("Path", canvas);
    // The offset separates local from world space: local (0,0) of the path is canvas (100,0), so a
    // point returned without the path's transform would fail.
    path->transform().SetAnchoredPosition({100, 0});
    spline = path->AddComponent<MyBezierSpline>();
    // Two curves: (0,0) to (300,0) to (300,600), in the path's local canvas units.
    spline->points = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 200}, {300, 400}, {300, 600}};
    toWorld = scene.screen().canvasToWorld();
  }
  // Takes canvas coordinates with the path's offset of 100 already added, so the path's end at
  // local (300,600) is written {400, 600}.
  Vec2 World(Vec2 canvasPoint) const { return canvasPoint * toWorld; }
};

void ExpectNear(Vec2 got, Vec2 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

// The parameter is shared equally between the two curves: 0.25 is the middle of the first, at
// local x 150, which is 250 with the offset. Values outside 0 to 1 are clamped, so 7 gives the
// last point and -3 the first.
TEST_F(SplineFixture, PointsAcrossCurvesInWorldSpace) {
  scene.Boot();
  ExpectNear(spline->GetPoint(0), World({100, 0}));
  ExpectNear(spline->GetPoint(0.5f), World({400, 0}));   // the joint of the two curves
  ExpectNear(spline->GetPoint(0.25f), World({250, 0}));  // middle of the straight first curve
  ExpectNear(spline->GetPoint(1), World({400, 600}));
  ExpectNear(spline->GetPoint(7), World({400, 600}));
  ExpectNear(spline->GetPoint(-3), World({100, 0}));
}

TEST_F(SplineFixture, WalkerOnceEndsAtTheLastPointShrunkAndReportsOnce) {
  auto* mover = scene.CreateObject("Mover", canvas);
  auto* walker = mover->AddComponent<MyBezierSplineWalker>();
  // Holds the walker still through Boot, so that its time starts counting at SetStartMove.
  walker->bMoving = false;
  int completed = 0;
  walker->onMyPathCompleted.push_back([&] { ++completed; });
  scene.Boot();
  walker->InitMove(spline, 2);
  walker->SetStartMove();

  runner.RunSeconds(1);
  // One of the two seconds has passed, so progress is 0.5, the joint of the two curves.
  EXPECT_NEAR(walker->progress, 0.5f, 1e-3f);
  ExpectNear(mover->transform().position(), World({400, 0}), 0.02f);
  EXPECT_EQ(completed, 0);

  runner.RunSeconds(1.05f);
  // Compared exactly: the overshoot to 2.05 s must be cut to 1, or the mover would not rest on the
  // last point.
  EXPECT_EQ(walker->progress, 1);
  EXPECT_FALSE(walker->bMoving);
  ExpectNear(mover->transform().position(), World({400, 600}));
  EXPECT_NEAR(mover->transform().localScale().x, 0.55f, 1e-5f);
  // A further second after the end shows that the callback does not fire again on later frames.
  runner.RunSeconds(1);
  EXPECT_EQ(completed, 1);
}

// With a duration of 1 s, 1.25 s leaves Loop at 1.25 - 1 = 0.25 and PingPong on its way back at 2
// - 1.25 = 0.75. A second later PingPong has turned at 0 and is at 0.25, going forward.
TEST_F(SplineFixture, WalkerLoopAndPingPongWrap) {
  auto* a = scene.CreateObject("Loop", canvas)->AddComponent<MyBezierSplineWalker>();
  auto* b = scene.CreateObject("PingPong", canvas)->AddComponent<MyBezierSplineWalker>();
  a->mode = SplineWalkerMode::Loop;
  b->mode = SplineWalkerMode::PingPong;
  int completed = 0;
  for (auto* w : {a, b}) {
    w->InitMove(spline, 1);
    w->onMyPathCompleted.push_back([&] { ++completed; });
  }
  scene.Boot();
  runner.RunSeconds(1.25f);
  EXPECT_NEAR(a->progress, 0.25f, 0.02f);
  EXPECT_TRUE(a->goingForward);
  EXPECT_NEAR(b->progress, 0.75f, 0.02f);
  EXPECT_FALSE(b->goingForward);
  runner.RunSeconds(1);  // b passes 0 and turns forward again
  EXPECT_NEAR(b->progress, 0.25f, 0.02f);
  EXPECT_TRUE(b->goingForward);
  EXPECT_TRUE(a->bMoving && b->bMoving);
  // Wrapping round or turning back does not count as completing the path; the callbacks stay
  // silent in both modes.
  EXPECT_EQ(completed, 0);
}

TEST_F(SplineFixture, ItemMovingShowsFliesAndHidesAtTheEnd) {
  auto* icon = scene.CreateObject("Icon", canvas);
  auto* walker = icon->AddComponent<MyBezierSplineWalker>();
  walker->duration = 0.5f;
  // Icon and walker both start switched off, so the checks after Moving show that it turns both
  // on.
  walker->SetEnabled(false);
  auto* item = icon->AddComponent<ItemMoving>();
  item->myBezierSpline = spline;
  item->myBezierSplineWalker = walker;
  icon->SetActive(false);
  scene.Boot();

  item->Moving(World({-50, -50}));
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_TRUE(walker->enabled());
  EXPECT_EQ(icon->transform().localScale(), (Vec2{1, 1}));
  runner.RunSeconds(0.25f);
  EXPECT_TRUE(icon->activeSelf());
  // 0.55 s in total, just past the 0.5 s duration, when reaching the end has to hide the icon and
  // disable the walker.
  runner.RunSeconds(0.3f);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(walker->enabled());
  ExpectNear(icon->transform().position(), World({400, 600}));

  // A second flight starts from the beginning again.
  item->Moving(World({0, 0}));
  runner.Tick();
  // The first flight left progress at 1, so a small value after one frame proves that Moving reset
  // it.
  EXPECT_LT(walker->progress, 0.1f);
  EXPECT_TRUE(icon->activeSelf());
}

TEST(LaserTest, ScrollSpeedRaisedOnceAndKeptEveryFrame) {
  engine::HeadlessRunner runner;
  LaserMaterial material;
  material.vectors[Laser::kSpeedProperty] = {2, 3, 4, 5};
  LaserMaterial plain;  // a material without the property is left alone
  plain.vectors["_Color"] = {1, 1, 1, 1};
  auto* beam = runner.scene().CreateObject("Beam")->AddComponent<Laser>();
  beam->material = &material;
  auto* other = runner.scene().CreateObject("Other")->AddComponent<Laser>();
  other->material = &plain;
  runner.Boot();
  runner.Tick(3);
  // The first and third components go up by half, 2 to 3 and 4 to 6, and the others stay. After
  // three ticks this also shows the raise is not compounded, since a second one would give 4.5.
  const std::array<float, 4> want{3, 3, 6, 5};
  EXPECT_EQ(material.vectors[Laser::kSpeedProperty], want);
  material.vectors[Laser::kSpeedProperty] = {0, 0, 0, 0};  // the renderer resets it
  runner.Tick();
  // The zeros are replaced by the remembered raised values and not raised themselves, which would
  // leave them at zero.
  EXPECT_EQ(material.vectors[Laser::kSpeedProperty], want);
  // Still one entry, so Laser did not insert its property into a map that lacked it.
  EXPECT_EQ(plain.vectors.size(), 1u);
}

}  // namespace

namespace {

TEST(WoobleCamTest, ShearSwingsWithTimeTouchesStayOnWhatIsShownAndDisableRestores) {
  engine::HeadlessRunner runner;
  engine::Scene& scene = runner.scene();
  auto* cam = scene.CreateObject("Camera")->AddComponent<WoobleCam>();
  runner.Boot();
  runner.RunSeconds(1);
  // One frame of time passes before the first Update, so t is the time since Start.
  const float t = static_cast<float>(scene.clock().time()) - engine::HeadlessRunner::kStep;
  const Vec2 shear = scene.screen().cameraShear;
  EXPECT_NEAR(shear.x, 0.1f * std::sin(1.2f * t), 2e-3f);
  EXPECT_NEAR(shear.y, 0.1f * std::sin(1.5f * t), 2e-3f);
  // Canvas to screen and back must give the same point while the shear is on, or a touch would
  // land beside what the player sees.
  for (const Vec2 p : {Vec2{0, 0}, Vec2{300, 500}, Vec2{-250, -600}}) {
    const Vec2 back = scene.ScreenToCanvas(scene.CanvasToScreen(p));
    ExpectNear(back, p, 1e-2f);
  }
  // Two points with the same canvas x but different heights get different screen x, which proves
  // that the shear took part in the round trip above.
  EXPECT_NE(scene.CanvasToScreen({300, 500}).x, scene.CanvasToScreen({300, 0}).x);
  cam->SetEnabled(false);
  // No tick in between: disabling has to clear the shear at once.
  EXPECT_EQ(scene.screen().cameraShear, (Vec2{0, 0}));
}

// The turn is drawn by scaling the width with the cosine of the angle: 0.9 s gives 90 degrees,
// where the starting width of 2 has shrunk to about 0. The height of 3 is untouched.
TEST(RotateTest, TurnsAHundredDegreesPerSecondAboutTheVerticalAxis) {
  engine::HeadlessRunner runner;
  auto* o = runner.scene().CreateObject("Coin");
  o->transform().SetLocalScale({2, 3});
  auto* r = o->AddComponent<Rotate>();
  runner.Boot();
  runner.RunSeconds(0.9f);
  EXPECT_NEAR(r->angle, 90, 1e-3f);
  EXPECT_NEAR(o->transform().localScale().x, 2 * std::cos(r->angle * engine::kDeg2Rad), 1e-4f);
  EXPECT_EQ(o->transform().localScale().y, 3);
}

}  // namespace
