// The number choice on the real board: the changed block merges with its equal neighbour.
#include <gtest/gtest.h>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/ItemInfoUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

// Runs on the scene that the application itself builds. The pointers are looked up after the boot
// and belong to the scene, so they are good only as long as `runner`.
struct NumberChangeOnBoard : ::testing::Test {
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  NumberSelectUI* choice = nullptr;

  void SetUp() override {
    engine::Log::SetQuiet(true);
    app::AppOptions options;
    // No game is started, which leaves the board for the test to lay out; the fixed seed keeps
    // random choices the same on each run.
    options.startGame = false;
    options.seed = 7;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    gm = &runner.scene().Get<GameManager>();
    ui = &runner.scene().Get<UIManager>();
    choice = &runner.scene().Get<NumberSelectUI>();
    // Drops whatever the boot opened, so the final check of the list sees only screens opened by
    // the test.
    ui->uiList.clear();
  }
  MapPoint* Cell(int x, int y) const { return gm->GetMapPoint(x, y); }
  // Gives -1 for a cell without a block, which no real level can be confused with, as level 0 is a
  // valid choice.
  int LevelAt(int x, int y) const { return Cell(x, y)->m_Hexagon ? Cell(x, y)->m_Hexagon->num : -1; }
};

TEST_F(NumberChangeOnBoard, ChangedBlockMergesWithItsEqualNeighbour) {
  // A cell's index is x + y * 5, so 2 + 6 * 5 = 32 is cell (2, 6) with level 3, and 2 + 5 * 5 = 27
  // is the cell (2, 5) with level 1.
  gm->SetUpBoard({{2 + 6 * 5, 3, false, HexagonState::NONE}, {2 + 5 * 5, 1, false, HexagonState::NONE}});
  gm->SetUpState(GameState::ITEM);
  UIExtension::ActivateUI(ui->gameUI);
  UIExtension::ActivateUI(ui->itemInfoUI);
  UIExtension::ActivateUI(ui->numberSelectUI);
  Hexagon* picked = Cell(2, 5)->m_Hexagon;
  choice->SelectHexagon(picked);
  // The block's own level 1 is not offered. SelectNumber takes an index into this list, so index 2
  // means level 3.
  ASSERT_EQ(choice->numList, (std::array<int, 4>{0, 2, 3, 4}));

  choice->SelectNumber(2);  // 4 becomes 16, like the block above it
  EXPECT_EQ(picked->num, 3);
  EXPECT_EQ(picked->m_State, HexagonState::MERGE);
  EXPECT_FALSE(picked->m_Img->raycastTarget);
  EXPECT_TRUE(gm->ItemUsing());
  EXPECT_EQ(GameDataManager::Instance->gameData.changer.GetInt(), 1);
  EXPECT_FALSE(choice->selectImg->activeSelf());

  // The flash: the block grows to 1.1 times its size and back, then merges.
  engine::RectTransform& rect = picked->m_rectTran ? *picked->m_rectTran : picked->transform();
  // Stops in the middle of the flash. The limit of 1.05 lies below the 1.1 peak, so the check does
  // not depend on hitting the exact frame of the peak.
  runner.RunSeconds(0.21f);
  EXPECT_GT(rect.sizeDelta().x, gm->Look().hexagonSize.x * 1.05f);
  choice->SelectNumber(0);  // a second choice while the change runs does nothing
  EXPECT_EQ(GameDataManager::Instance->gameData.changer.GetInt(), 1);

  // Long enough for the merge to finish: two blocks of level 3 become one of level 4 in the upper
  // cell, and the lower cell is left empty.
  runner.RunSeconds(2);
  EXPECT_EQ(LevelAt(2, 6), 4);
  EXPECT_EQ(LevelAt(2, 5), -1);
  EXPECT_FALSE(gm->ItemUsing());
  EXPECT_EQ(gm->State(), GameState::ITEM);
  EXPECT_EQ(ui->uiList, (std::vector<std::string>{"GameUI", "ItemInfoUI"}));
}

}  // namespace
