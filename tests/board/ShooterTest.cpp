// The launcher on the real board scene: aim limits, the sweep and its bounces, the dots, the
// target preview, firing and the numbers it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/ui/Graphic.h"
#include "services/SoundManager.h"

namespace {

using engine::Vec2;

struct ShooterFixture : ::testing::Test {
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  Shooter* shooter = nullptr;

  void SetUp() override {
    runner.prefs().SetString("tutorial", "True");  // past the first game's lesson
    app::BuildScene(runner.scene(), app::AppOptions{});
    runner.Boot();
    gm = GameManager::Instance;
    shooter = Shooter::Instance;
    ASSERT_TRUE(gm && shooter);
    gm->StartNormalGame();
    Board({});
  }
  void Board(const std::vector<BoardBlock>& blocks) {
    gm->SetUpBoard(blocks);
    gm->SetUpState(GameState::SHOOT);
    runner.Tick();
  }
  Vec2 CellCentre(int index) const { return gm->GetMapPoint(index)->transform().position(); }
  int Target() const { return shooter->currentMapPoint ? shooter->currentMapPoint->index : -1; }
  int Bounces() const {
    return static_cast<int>(std::count_if(shooter->movePoint.begin(), shooter->movePoint.end(),
                                          [](const Vec3& p) { return p.z == 90; }));
  }
  int ShownDots() const {
    return static_cast<int>(std::count_if(shooter->dots.begin(), shooter->dots.end(),
                                          [](engine::GameObject* d) { return d->activeSelf(); }));
  }
};

TEST_F(ShooterFixture, AimsOutsideTwentyToOneSixtyDegreesAreRefused) {
  struct Case {
    float degrees;
    bool accepted;
  };
  for (const Case c : {Case{20, false}, Case{160, false}, Case{21, true}, Case{159, true}, Case{5, false},
                       Case{-90, false}, Case{90, true}}) {
    SCOPED_TRACE(c.degrees);
    shooter->AimAt(90);  // a valid aim first: a refusal must clear it
    ASSERT_TRUE(shooter->canShoot);
    shooter->AimAt(c.degrees);
    EXPECT_EQ(shooter->canShoot, c.accepted);
    EXPECT_NE(shooter->RefusedLineShown(), c.accepted) << "a refused aim shows its cue, a valid one a path";
    EXPECT_GT(ShownDots(), 0);
    if (!c.accepted) {
      for (int i = 0; i < 35; ++i) EXPECT_EQ(gm->GetMapPoint(i)->m_TxtTmp->text, "") << "cell " << i;
    }
  }
}

TEST_F(ShooterFixture, StraightUpGoesToTheCellUnderTheCeilingOrUnderTheLowestBlock) {
  shooter->AimAt(90);
  EXPECT_EQ(Target(), 32);  // column 2, row 6, under the ceiling cell 37
  ASSERT_EQ(shooter->movePoint.size(), 1u);
  EXPECT_EQ(shooter->movePoint[0], Vec3(CellCentre(32), 0));

  Board({{32, 1, false, HexagonState::NONE}, {27, 3, false, HexagonState::NONE}});
  shooter->AimAt(90);
  EXPECT_EQ(Target(), 22);
  ASSERT_EQ(shooter->movePoint.size(), 1u);
  EXPECT_EQ(shooter->movePoint[0], Vec3(CellCentre(22), 0));
  // The swept circle stops one circle radius under the block it meets.
  EXPECT_NEAR(shooter->arrivalPoint.y, CellCentre(27).y - (60.0f / 128 + gm->Radius() * gm->Look().radiusControl), 1e-3f);
}

TEST_F(ShooterFixture, DragFromTheFingerAimsAndReleaseFires) {
  const Vec2 launcher = shooter->transform().canvasPosition();
  const int loaded = shooter->currentNum, next = shooter->nextNum;
  runner.PressCanvas(launcher + Vec2{0, 400});
  EXPECT_NEAR(shooter->degree, 90, 1e-3f);
  EXPECT_TRUE(shooter->canShoot);
  EXPECT_EQ(Target(), 32);
  EXPECT_EQ(gm->GetMapPoint(32)->m_TxtTmp->text, std::to_string(Shooter::ShowNum(loaded)));
  runner.ReleaseCanvas(launcher + Vec2{0, 400});
  EXPECT_EQ(gm->State(), GameState::CHECK);
  EXPECT_NE(gm->GetMapPoint(32)->m_Hexagon, nullptr);
  EXPECT_EQ(gm->GetMapPoint(32)->m_TxtTmp->text, "");  // the preview is gone
  EXPECT_EQ(shooter->currentNum, next);
  EXPECT_EQ(ShownDots(), 0);
  EXPECT_EQ(SoundManager::Instance->asked.back(), "Shoot");
}

TEST_F(ShooterFixture, PreviewFollowsTheTargetAndAReservedCellRefusesTheAim) {
  shooter->AimAt(90);
  const std::string shown = std::to_string(shooter->currentShowNum);
  EXPECT_EQ(gm->GetMapPoint(32)->m_TxtTmp->text, shown);
  EXPECT_EQ(gm->GetMapPoint(32)->m_Img->sprite, gm->BlockSprite(shooter->currentNum));
  // A steeper aim to the left lands in another cell; the old preview is reset.
  float other = 0;
  for (float d = 100; d < 150 && !other; d += 0.5f) {
    shooter->AimAt(d);
    if (shooter->canShoot && Target() != 32 && Target() >= 0) other = d;
  }
  ASSERT_NE(other, 0);
  EXPECT_EQ(gm->GetMapPoint(32)->m_TxtTmp->text, "");
  EXPECT_EQ(shooter->currentMapPoint->m_TxtTmp->text, shown);

  // A block on its way has reserved cell 32 (it is still free): aiming there is refused and a
  // release does nothing.
  shooter->AimAt(90);
  shooter->Release();
  ASSERT_EQ(gm->State(), GameState::CHECK);
  ASSERT_NE(gm->GetMapPoint(32)->m_Hexagon, nullptr);
  gm->SetUpState(GameState::SHOOT);
  shooter->AimAt(90);
  EXPECT_FALSE(shooter->canShoot);
  EXPECT_EQ(ShownDots(), 0);
  EXPECT_EQ(gm->GetMapPoint(32)->m_TxtTmp->text, "");
  const auto sounds = SoundManager::Instance->asked.size();
  shooter->Release();
  EXPECT_EQ(SoundManager::Instance->asked.size(), sounds);
}

// Distance along the path launcher -> bounces -> arrival of a point lying on it.
float PathDistance(const std::vector<Vec2>& path, Vec2 p) {
  float walked = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i], b = path[i + 1];
    const float len = engine::Distance(a, b);
    const float t = engine::Dot(p - a, (b - a) / len);
    if (t >= -1e-4f && t <= len + 1e-4f && std::fabs(engine::Cross(b - a, p - a) / len) < 1e-3f) return walked + t;
    walked += len;
  }
  return -1;
}

// Column 2 hangs down to row 0: an aim up the middle meets its lowest block, which has no free
// cell beside it on that side (there is no row under row 0); 55 degrees finds cell 3.
TEST_F(ShooterFixture, AnAimThatMeetsNoFreeCellKeepsOnlyTheTargetThisDragShows) {
  const std::vector<BoardBlock> column = {{2, 1, false, HexagonState::NONE},  {7, 2, false, HexagonState::NONE},
                                          {12, 1, false, HexagonState::NONE}, {17, 2, false, HexagonState::NONE},
                                          {22, 1, false, HexagonState::NONE}, {27, 2, false, HexagonState::NONE},
                                          {32, 1, false, HexagonState::NONE}};
  constexpr float kSeen = 55, kBlind = 90;
  constexpr int kTarget = 3;
  auto previews = [&] {
    int shown = 0;
    for (int i = 0; i < 35; ++i) shown += gm->GetMapPoint(i)->m_TxtTmp->text.empty() ? 0 : 1;
    return shown;
  };
  Board(column);
  shooter->AimAt(kBlind);
  EXPECT_FALSE(shooter->canShoot) << "with nothing shown before, the aim is refused";

  const struct {
    const char* between;  // what happens between the aim that shows cell 3 and the blind one
    std::function<void()> step;
    bool kept;
  } cases[] = {
      {"nothing (one drag)", [] {}, true},
      {"a refused aim", [&] { shooter->AimAt(10); }, false},
      {"a release", [&] { shooter->AimAt(10), shooter->Release(); }, false},
      {"the cell reserved by a block on its way",
       [&] {
         MapPoint* cell = gm->GetMapPoint(kTarget);
         gm->CreateHexagon(cell, 0, {}, {Vec3(cell->transform().position(), 0)}, false);
         gm->SetUpState(GameState::SHOOT);
       },
       false},
      {"a new game on the same board", [&] { gm->ClearGame(), Board(column); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.between);
    Board(column);
    shooter->AimAt(kSeen);
    ASSERT_TRUE(shooter->canShoot);
    ASSERT_EQ(Target(), kTarget);
    c.step();
    shooter->AimAt(kBlind);
    EXPECT_EQ(shooter->canShoot, c.kept);
    if (c.kept) {
      EXPECT_EQ(shooter->movePoint.back(), Vec3(CellCentre(kTarget), 0));
      EXPECT_EQ(gm->GetMapPoint(kTarget)->m_TxtTmp->text, std::to_string(shooter->currentShowNum));
      EXPECT_EQ(previews(), 1);
      shooter->Release();
      EXPECT_EQ(gm->State(), GameState::CHECK);
      EXPECT_EQ(gm->Turn().lastHexagon()->m_mapPoint, gm->GetMapPoint(kTarget));
    } else {
      EXPECT_EQ(ShownDots(), 0);
      EXPECT_EQ(previews(), 0) << "no cell shows a target";
      const GameState before = gm->State();
      const Hexagon* last = gm->Turn().lastHexagon();
      shooter->Release();
      EXPECT_EQ(gm->State(), before);
      EXPECT_EQ(gm->Turn().lastHexagon(), last) << "nothing fired";
    }
  }

  // A finger that comes down on the blind aim starts a new drag: the target shown before (here
  // by an earlier aim) is not kept.
  Board(column);
  shooter->AimAt(kSeen);
  ASSERT_EQ(Target(), kTarget);
  const Vec2 launcher = shooter->transform().canvasPosition();
  runner.PressCanvas(launcher + Vec2{0, 400});
  EXPECT_FALSE(shooter->canShoot);
  EXPECT_EQ(previews(), 0);
  runner.ReleaseCanvas(launcher + Vec2{0, 400});
  EXPECT_EQ(gm->State(), GameState::SHOOT) << "nothing fired";
}

TEST_F(ShooterFixture, TwoBouncesGiveThreePathPointsAndDotsEvenlySpacedAcrossThem) {
  float aim = 0;
  for (float d = 25; d < 80 && !aim; d += 0.25f) {
    shooter->AimAt(d);
    if (shooter->canShoot && Bounces() == 2) aim = d;
  }
  ASSERT_NE(aim, 0) << "no aim bounces twice";
  runner.RunSeconds(0.3f);  // let the dot phase move on from 0
  shooter->AimAt(aim);
  const auto& mp = shooter->movePoint;
  ASSERT_EQ(mp.size(), 3u);
  EXPECT_EQ(mp[0].z, 90);
  EXPECT_EQ(mp[1].z, 90);
  EXPECT_EQ(mp[2], Vec3(shooter->currentMapPoint->transform().position(), 0));
  // An aim to the right meets the right wall first, then the left one.
  EXPECT_GT(mp[0].x, 0);
  EXPECT_LT(mp[1].x, 0);
  EXPECT_EQ(shooter->lineCount, 3);

  const std::vector<Vec2> path = {shooter->transform().position(), mp[0].xy(), mp[1].xy(),
                                  shooter->arrivalPoint.xy()};
  const auto& dots = shooter->dotPoints;
  ASSERT_GT(dots.size(), 6u);
  // 0.5 world units are 64 canvas units.
  EXPECT_FLOAT_EQ(Shooter::kDotSpacing, 64 * runner.scene().screen().canvasToWorld());
  EXPECT_NEAR(PathDistance(path, dots[0]), shooter->dotMove, 1e-3f);
  std::vector<int> perSegment(3, 0);
  for (size_t i = 0; i < dots.size(); ++i) {
    const float at = PathDistance(path, dots[i]);
    ASSERT_GE(at, 0) << "dot " << i << " is off the path";
    if (i > 0) {
      EXPECT_NEAR(at - PathDistance(path, dots[i - 1]), Shooter::kDotSpacing, 1e-3f) << "dot " << i;
    }
    for (int s = 0; s < 3; ++s)
      if (at >= PathDistance(path, path[s]) && at < PathDistance(path, path[s + 1])) ++perSegment[s];
  }
  for (int s = 0; s < 3; ++s) EXPECT_GT(perSegment[s], 0) << "segment " << s;

  // The dots drawn are the points from the second on, in the level's colour, fading along the
  // path.
  EXPECT_FALSE(shooter->dots[0]->activeSelf());
  EXPECT_EQ(ShownDots(), static_cast<int>(dots.size()) - 1);
  const auto* img = shooter->dots[1]->GetComponent<engine::Image>();
  const engine::Color level = gm->EffectColor(shooter->currentNum);
  EXPECT_EQ((engine::Color{img->color.r, img->color.g, img->color.b, 1}), level);
  EXPECT_GT(img->color.a, shooter->dots[ShownDots()]->GetComponent<engine::Image>()->color.a + 0.3f);
  const Vec2 shown = shooter->dots[1]->transform().position();
  EXPECT_NEAR(shown.x, dots[1].x, 1e-4f);
  EXPECT_NEAR(shown.y, dots[1].y, 1e-4f);
}

TEST_F(ShooterFixture, DrawsLevelsBelowNumRangeAndAFreshPairAfterClear) {
  for (const int range : {5, 7}) {
    SCOPED_TRACE(range);
    shooter->numRange = range;
    int low = 99, high = -1;
    for (int i = 0; i < 400; ++i) {
      shooter->SetHexagon();
      low = std::min(low, shooter->currentNum);
      high = std::max(high, std::max(shooter->currentNum, shooter->nextNum));
      EXPECT_EQ(shooter->currentShowNum, 1 << (shooter->currentNum + 1));
      EXPECT_EQ(shooter->coinImg->activeSelf(), shooter->hasCoin);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, range - 1);
  }
  shooter->Clear();
  EXPECT_EQ(shooter->nextNum, -1);
  EXPECT_EQ(shooter->numRange, 5);
  shooter->SetHexagon();
  EXPECT_GE(shooter->nextNum, 0);
  EXPECT_LT(shooter->currentNum, 5);
}

// A resumed pair may hold any stored level: the launcher shows the values the blocks show, which
// stop at the largest 32-bit value from level 30 on.
TEST_F(ShooterFixture, TheLoadedPairShowsTheBlocksValuesCappedAtTheTopLevel) {
  const struct {
    int level, value;
  } cases[] = {{0, 2}, {6, 128}, {29, 1 << 30}, {30, INT32_MAX}, {31, INT32_MAX}, {40, INT32_MAX}};
  Hexagon* block = gm->PlaceBlock({0, 0, true, false});
  ASSERT_NE(block, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    shooter->currentNum = shooter->nextNum = c.level;
    shooter->Init();
    EXPECT_EQ(shooter->currentShowNum, c.value);
    EXPECT_EQ(shooter->nextShowNum, c.value);
    EXPECT_EQ(shooter->currentBlockTxtTmp->text, std::to_string(c.value));
    block->SetImage(c.level);
    EXPECT_EQ(block->showNum, c.value);
  }
}

}  // namespace

namespace {

TEST_F(ShooterFixture, ATouchThatBeginsOnAControlNeverAimsOrFires) {
  engine::GameObject* button = runner.scene().CreateObject("PauseButton", runner.scene().FindObject("Canvas"));
  button->transform().SetAnchoredPosition({300, 560});
  button->transform().SetSizeDelta({100, 100});
  button->AddComponent<engine::Image>();
  runner.Tick();
  const auto sounds = SoundManager::Instance->asked.size();
  runner.PressCanvas({300, 560});
  EXPECT_TRUE(shooter->uiTouch);
  runner.MoveCanvas({0, 300});  // dragged onto the board, straight above the launcher
  EXPECT_FALSE(shooter->canShoot);
  EXPECT_EQ(ShownDots(), 0);
  runner.ReleaseCanvas({0, 300});
  EXPECT_FALSE(shooter->uiTouch);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_EQ(SoundManager::Instance->asked.size(), sounds);

  // The next touch on the board aims again.
  runner.PressCanvas({0, 300});
  EXPECT_TRUE(shooter->canShoot);
  EXPECT_GT(ShownDots(), 0);
}

}  // namespace

namespace {

TEST_F(ShooterFixture, WithoutATouchTheLauncherAimsAtTheShownHintAndAFingerHidesIt) {
  gm->Places().touchTran->SetCanvasPosition(shooter->transform().canvasPosition() + Vec2{0, 300});
  gm->Places().touchImage->gameObject()->SetActive(true);
  runner.Tick();
  EXPECT_NEAR(shooter->direction.x, 0, 1e-4f);
  EXPECT_EQ(Target(), 32);
  EXPECT_GT(ShownDots(), 0);
  runner.PressCanvas(shooter->transform().canvasPosition() + Vec2{-100, 300});
  EXPECT_FALSE(gm->Places().touchImage->gameObject()->activeSelf());
  EXPECT_LT(shooter->direction.x, 0);
  runner.ReleaseCanvas(shooter->transform().canvasPosition() + Vec2{-100, 300});
  EXPECT_EQ(gm->State(), GameState::CHECK);
}

}  // namespace

namespace {

TEST_F(ShooterFixture, TheTutorialLoadsTwosInItsFirstLessonAndEightsInItsSecond) {
  shooter->numRange = 7;
  for (const auto& [lesson, level] : {std::pair{0, 0}, std::pair{1, 2}}) {
    gm->SetUpTutorial(true, lesson);
    for (int i = 0; i < 20; ++i) {
      shooter->SetHexagon();
      ASSERT_EQ(shooter->currentNum, level);
      ASSERT_EQ(shooter->nextNum, level);
      ASSERT_FALSE(shooter->hasCoin);
    }
  }
  // A refused release in the tutorial brings the hand hint back.
  gm->Places().touchImage->gameObject()->SetActive(false);
  shooter->AimAt(10);
  shooter->Release();
  EXPECT_TRUE(gm->Places().touchImage->gameObject()->activeSelf());
}

}  // namespace
