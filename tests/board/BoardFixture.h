#pragma once
// The real scene, booted headless without starting a game, with a few helpers to lay out small
// boards and shoot blocks straight into a cell.
#include <gtest/gtest.h>

#include <vector>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "platform/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

class BoardFixture : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;

  void SetUp() override {
    runner.prefs().SetString("tutorial", "True");  // past the first game's lesson
    app::AppOptions options;
    options.startGame = false;
    options.seed = 7;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
  }

  static int Index(int x, int y) { return x + y * 5; }

  // Resting blocks by (x, y, level), the game waiting for a shot.
  void Board(const std::vector<std::array<int, 3>>& blocks) {
    std::vector<BoardBlock> list;
    for (const auto& b : blocks) list.push_back({Index(b[0], b[1]), b[2], false, HexagonState::NONE});
    gm->SetUpBoard(list);
    gm->SetUpState(GameState::SHOOT);
  }

  // Fires a block of `level` straight into (x, y) and runs until the turn has settled.
  Hexagon* Shoot(int x, int y, int level, bool coin = false) {
    MapPoint* cell = gm->GetMapPoint(x, y);
    Hexagon* h = gm->CreateHexagon(cell, level, {}, {Vec3(cell->transform().position(), 0)}, coin);
    const int turns = gm->Turn().settledTurns();
    EXPECT_TRUE(runner.RunUntil([&] { return gm->Turn().settledTurns() > turns && gm->IsAtRest(); }, 30));
    return h;
  }

  // Level of the block at (x, y), or -1 for an empty cell.
  int LevelAt(int x, int y) const {
    const MapPoint* p = gm->GetMapPoint(x, y);
    return p && p->m_Hexagon ? p->m_Hexagon->num : -1;
  }
  int BlockCount() const { return static_cast<int>(gm->RestingBlocks().size()); }
};
