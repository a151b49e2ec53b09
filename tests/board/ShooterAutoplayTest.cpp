// Many random accepted shots in a row, lost games restarted: nothing breaks, and the only objects
// made during play are new pool copies, whose number stays bounded.
// VORREL_AUTOPLAY_SHOTS sets the number of shots for a longer run by hand (default 1000).
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/PoolManager.h"
#include "board/Shooter.h"
#include "platform/HeadlessRunner.h"
#include "platform/Random.h"

namespace {

size_t PooledCopies(const GameManager& gm) {
  size_t n = 0;
  const BoardEffects::Templates& fx = gm.Effects().templates();
  for (const Recycler* t :
       {gm.Places().hexagonObj, fx.breakHexagon, fx.merge, fx.combo, fx.combo2, fx.comboTxt, fx.score, fx.coin, fx.glow})
    n += PoolManager::Instance->PoolSize(t);
  return n;
}

TEST(ShooterAutoplay, RandomShotsOnlyGrowThePoolsAndTheyStayBounded) {
  int shots = 1000;
  if (const char* env = std::getenv("VORREL_AUTOPLAY_SHOTS")) shots = std::atoi(env);
  engine::HeadlessRunner runner;
  runner.prefs().SetString("tutorial", "True");  // past the first game's lesson
  app::BuildScene(runner.scene(), app::AppOptions{});
  runner.Boot();
  GameManager* gm = GameManager::Instance;
  Shooter* shooter = Shooter::Instance;
  ASSERT_TRUE(gm && shooter && PoolManager::Instance);
  gm->StartNormalGame();
  runner.Tick();

  engine::Random random(11);  // the same aims with every standard library
  size_t objects = runner.scene().objectCount(), copies = PooledCopies(*gm);
  int fired = 0, games = 1;
  while (fired < shots) {
    if (gm->GameEnded()) {
      // The game's end runs its own half-second steps (revive offer or result) before a restart.
      runner.RunUntil([&] { return !gm->GameEnded(); }, 2);
      if (gm->GameEnded()) gm->StartNormalGame();
      ++games;
    }
    ASSERT_TRUE(gm->State() == GameState::FIRSTSHOOT || gm->State() == GameState::SHOOT)
        << "state " << static_cast<int>(gm->State()) << " after shot " << fired;
    shooter->AimAt(random.Range(20.5f, 159.5f));
    if (!shooter->canShoot) continue;
    const int turns = gm->Turn().settledTurns();
    shooter->Release();
    if (gm->State() != GameState::CHECK) continue;
    ++fired;
    ASSERT_TRUE(runner.RunUntil([&] { return gm->Turn().settledTurns() > turns || gm->GameEnded(); }, 30))
        << "shot " << fired << " never settled";

    const size_t nowObjects = runner.scene().objectCount(), nowCopies = PooledCopies(*gm);
    if (nowObjects != objects) {
      EXPECT_GT(nowCopies, copies) << "objects made outside the pools at shot " << fired;
    }
    objects = nowObjects;
    copies = nowCopies;
  }
  EXPECT_GT(games, 1);
  // 35 cells, the block in flight, and the effects of one turn's merges.
  EXPECT_LT(PoolManager::Instance->LargestPoolSize(), 120u);
  RecordProperty("largestPool", static_cast<int>(PoolManager::Instance->LargestPoolSize()));
  RecordProperty("games", games);
  std::printf("%d shots, %d games, largest pool %zu, pooled copies %zu\n", fired, games,
              PoolManager::Instance->LargestPoolSize(), copies);
}

}  // namespace
