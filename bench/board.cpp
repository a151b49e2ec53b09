// The aim on a crowded board: Shooter::DrawLine at the aim with the most wall bounces (goal under
// 5 microseconds), and one whole frame of the game while the finger holds that aim (goal under
// 50 microseconds). Run by hand: build/bench/bench_board
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Shooter.h"
#include "platform/HeadlessRunner.h"

namespace {

// Rows 3 to 6 full, levels cycling so that no two neighbours are equal (nothing merges), which
// leaves the narrow lower half for the aim to bounce through.
std::vector<BoardBlock> CrowdedBoard() {
  std::vector<BoardBlock> blocks;
  for (int y = 3; y <= 6; ++y)
    for (int x = 0; x < 5; ++x) blocks.push_back({x + y * 5, (x + 2 * y) % 6, false, HexagonState::NONE});
  return blocks;
}

int Bounces(const Shooter& s) {
  int n = 0;
  for (const Vec3& p : s.movePoint) n += p.z == 90;
  return n;
}

struct AimBoard {
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  Shooter* shooter = nullptr;
  float steepest = 90;  // the accepted aim with the most bounces
  int bounces = 0;

  AimBoard() {
    runner.prefs().SetString("tutorial", "True");  // past the first game's lesson
    app::BuildScene(runner.scene(), app::AppOptions{});
    runner.Boot();
    gm = GameManager::Instance;
    shooter = Shooter::Instance;
    // The container must not sink while the benchmark holds the aim for minutes of game time.
    BoardLook still = gm->Look();
    still.downSpeed = 0;
    gm->Place(still);
    gm->StartNormalGame();
    gm->SetUpBoard(CrowdedBoard());
    gm->SetUpState(GameState::SHOOT);
    runner.Tick();
    for (float d = 20.1f; d < 160; d += 0.1f) {
      shooter->AimAt(d);
      if (shooter->canShoot && Bounces(*shooter) > bounces) {
        bounces = Bounces(*shooter);
        steepest = d;
      }
    }
    shooter->AimAt(steepest);
  }
};

void BM_DrawLineMostBounces(benchmark::State& state) {
  AimBoard board;
  for (auto _ : state) {
    board.shooter->DrawLine();
    benchmark::DoNotOptimize(board.shooter->movePoint.data());
  }
  state.counters["bounces"] = board.bounces;
  state.counters["dots"] = static_cast<double>(board.shooter->dotPoints.size());
}
BENCHMARK(BM_DrawLineMostBounces);

void BM_FrameWhileAiming(benchmark::State& state) {
  AimBoard board;
  // The finger held on the aim line, 300 canvas units from the launcher.
  const engine::Vec2 launcher = board.shooter->transform().canvasPosition();
  const float rad = board.steepest * engine::kDeg2Rad;
  const engine::Vec2 finger = launcher + engine::Vec2{std::cos(rad), std::sin(rad)} * 300;
  board.runner.PressCanvas(finger);
  for (auto _ : state) board.runner.Tick();
  state.counters["bounces"] = Bounces(*board.shooter);
}
BENCHMARK(BM_FrameWhileAiming);

}  // namespace
