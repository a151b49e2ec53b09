// Touches on the board in the real scene: whatever the board draws for show (the dead line, the
// danger band) lets a press through to the aim, and the launcher never shows a bare rectangle.
#include <gtest/gtest.h>

#include <functional>

#include "app/App.h"
#include "board/GameManager.h"
#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "fakes/WeeklyCollected.h"
#include "platform/HeadlessRunner.h"
#include "platform/ui/Graphic.h"

namespace {

class BoardTouchTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;

  void SetUp() override {
    runner.prefs().SetString("tutorial", "True");
    StoreWeeklyCollected(runner.prefs(), runner.clock());
    app::AppOptions options;
    options.seed = 5;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    runner.RunSeconds(0.6f);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
  }

  // A point of an object's rectangle in canvas units: (0, 0) its centre, (1, 1) its top right.
  static engine::Vec2 On(const engine::GameObject& o, engine::Vec2 at) {
    const engine::RectTransform& t = o.transform();
    const engine::Vec2 size = t.size(), pivot = t.pivot();
    return t.LocalToCanvas({(0.5f - pivot.x + at.x * 0.5f) * size.x, (0.5f - pivot.y + at.y * 0.5f) * size.y});
  }

  engine::GameObject& Find(const char* path) {
    engine::GameObject* o = runner.scene().FindObject(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
};

TEST_F(BoardTouchTest, APressOnTheDeadLineOrInTheDangerBandAimsAndFires) {
  struct Case {
    const char* what;
    const char* object;
    engine::Vec2 at;
    bool danger;
  } const cases[] = {
      {"the dead line's middle", "DeadLine", {0, 0}, false},
      {"the dead line's left end", "DeadLine", {-0.8f, 0}, false},
      {"the danger band's middle", "WaringObj", {0, 0.5f}, true},
      {"the danger band's right part", "WaringObj", {0.5f, 0.8f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gm->StartNormalGame();
    auto aiming = [&] { return gm->State() == GameState::SHOOT || gm->State() == GameState::FIRSTSHOOT; };
    ASSERT_TRUE(runner.RunUntil(aiming, 3));
    engine::GameObject& target = Find(c.object);
    if (c.danger) gm->Places().waringObj->SetActive(true);
    ASSERT_TRUE(target.activeInHierarchy());
    const engine::Vec2 p = On(target, c.at);
    runner.PressCanvas(p);
    runner.MoveCanvas(p + engine::Vec2{0, 4});
    EXPECT_TRUE(Shooter::Instance->canShoot);
    EXPECT_FALSE(Shooter::Instance->dotPoints.empty()) << "a path is drawn";
    runner.ReleaseCanvas(p + engine::Vec2{0, 4});
    EXPECT_FALSE(aiming()) << "the block is fired";
    ASSERT_TRUE(runner.RunUntil([&] { return gm->IsAtRest(); }, 5));
  }
}

// Behind the title's pop-ups the launcher shows no picture drawn as a plain rectangle.
TEST_F(BoardTouchTest, EveryPictureOfTheLauncherHasASprite) {
  std::function<void(const engine::GameObject&)> check = [&](const engine::GameObject& o) {
    if (!o.activeSelf()) return;
    if (const auto* img = o.GetComponent<engine::Image>()) {
      EXPECT_FALSE(img->sprite.empty()) << o.name();
    }
    for (const engine::GameObject* child : o.children()) check(*child);
  };
  check(*Find("Game").Find("Shooter"));
}

}  // namespace
