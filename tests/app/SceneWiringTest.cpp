// What the whole scene wires at start: the music waits for the end of the start-up, the device's
// vibration is initialised once and pulses on a landing, and the canvas carries the scaling rule.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Shooter.h"
#include "fakes/WeeklyCollected.h"
#include "platform/HeadlessRunner.h"
#include "platform/Vibration.h"
#include "platform/audio/AudioSource.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

namespace {

struct SceneWiring : ::testing::Test {
  engine::FakeVibration vibration;

  // The game's scene on a screen of that size, booted; the start-up runs as in the game.
  std::unique_ptr<engine::HeadlessRunner> Start(int width = 540, int height = 960) {
    auto runner = std::make_unique<engine::HeadlessRunner>(nullptr, width, height);
    runner->prefs().SetString("tutorial", "True");  // past the first game's lesson
    StoreWeeklyCollected(runner->prefs(), runner->clock());
    app::AppOptions options;
    options.seed = 9;
    options.vibration = &vibration;
    app::BuildScene(runner->scene(), options);
    runner->Boot();
    return runner;
  }
};

TEST_F(SceneWiring, TheMusicStartsWhenTheIntroCoverCloses) {
  auto runner = Start();
  const engine::AudioSource* music = SoundManager::Instance->bgmSource;
  runner->RunSeconds(0.4f);
  EXPECT_EQ(UIManager::Instance->Peek(), UIManager::kIntroUI);
  EXPECT_FALSE(music->isPlaying()) << "no music under the cover";
  runner->RunSeconds(0.2f);
  EXPECT_EQ(UIManager::Instance->Peek(), UIManager::kTitleUI);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 1);
}

TEST_F(SceneWiring, TheVibrationPluginIsInitialisedOnceAndALandingPulses) {
  auto runner = Start();
  EXPECT_EQ(vibration.initCount, 1);
  EXPECT_TRUE(vibration.pulses.empty());
  runner->RunSeconds(0.6f);
  GameManager* gm = GameManager::Instance;
  gm->StartNormalGame();
  runner->Tick();
  Shooter::Instance->AimAt(90);
  Shooter::Instance->Release();
  ASSERT_EQ(gm->State(), GameState::CHECK);
  ASSERT_TRUE(runner->RunUntil([&] { return gm->IsAtRest() && gm->State() == GameState::SHOOT; }, 5));
  EXPECT_EQ(vibration.pulses, std::vector<int>{10});
  EXPECT_EQ(vibration.initCount, 1);
}

TEST_F(SceneWiring, TheCanvasScalesByWidthOnTallScreensAndByHeightOnShorterOnes) {
  const struct {
    int width, height;
    float match;
  } cases[] = {{540, 960, 0}, {1080, 2400, 0}, {768, 1024, 1}, {1080, 1800, 1}};
  for (const auto& c : cases) {
    auto runner = Start(c.width, c.height);
    EXPECT_EQ(runner->scene().screen().matchWidthOrHeight, c.match) << c.width << " x " << c.height;
  }
}

}  // namespace
