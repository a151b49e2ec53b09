// The items handing over to the real item screens through the screen stack: the panel opens with
// the item button, the number choice takes the tapped block and changes it, and the last item
// closes the panel and opens the tap-to-continue overlay.
#include <gtest/gtest.h>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/ItemScreens.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "screens/NumberSelectUI.h"
#include "screens/UIManager.h"

namespace {

using Screens = std::vector<std::string>;

struct ItemScreensOnStack : ::testing::Test {
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  NumberSelectUI* choice = nullptr;

  // The scene's own screens; a NORMAL game in progress with only the HUD open.
  void SetUp() override {
    engine::Log::SetQuiet(true);
    runner.prefs().SetString("tutorial", "True");
    app::AppOptions options;
    options.startGame = false;
    options.seed = 7;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    gm = GameManager::Instance;
    ui = UIManager::Instance;
    choice = NumberSelectUI::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(choice, nullptr);
    gm->StartNormalGame();
    runner.Tick();
    ASSERT_EQ(ui->uiList, (Screens{"GameUI"}));
  }
  void SetItems(int hammers, int changers) {
    GameDataManager::Instance->gameData.hammer.SetInt(hammers);
    GameDataManager::Instance->gameData.changer.SetInt(changers);
  }
  void Board(const std::vector<BoardBlock>& blocks) {
    gm->SetUpBoard(blocks);
    gm->SetUpState(GameState::SHOOT);
  }
  void Tap(int index) { runner.TapObject(*gm->GetMapPoint(index)->gameObject()); }
  int LevelAt(int index) const {
    const MapPoint* p = gm->GetMapPoint(index);
    return p->m_Hexagon ? p->m_Hexagon->num : -1;
  }
};

TEST_F(ItemScreensOnStack, TheLastHammerClosesThePanelAndOpensTheOverlay) {
  SetItems(1, 0);
  Board({{30, 0}, {32, 1}, {34, 2}});
  ItemScreens::Instance->HammerButton();
  EXPECT_EQ(ui->uiList, (Screens{"GameUI", "ItemInfoUI"}));
  Tap(32);
  runner.RunSeconds(2);
  EXPECT_EQ(LevelAt(32), -1);
  EXPECT_EQ(ui->uiList, (Screens{"GameUI", "ContinueUI"}));
  EXPECT_FALSE(ui->itemInfoUI->activeSelf());
}

TEST_F(ItemScreensOnStack, ANumberTapOpensTheChoiceForThatBlock) {
  SetItems(0, 2);
  Board({{31, 3}, {32, 1}});
  ItemScreens::Instance->NumberButton();
  Tap(32);
  EXPECT_EQ(ui->uiList, (Screens{"GameUI", "ItemInfoUI", "NumberSelectUI"}));
  EXPECT_EQ(choice->numList, (std::array<int, 4>{0, 2, 3, 4}));
  choice->SelectNumber(2);  // the 4 becomes a 16 like its neighbour, and they merge
  runner.RunSeconds(2);
  EXPECT_EQ(LevelAt(32), 4);
  EXPECT_EQ(LevelAt(31), -1);
  EXPECT_EQ(GameDataManager::Instance->gameData.changer.GetInt(), 1);
  EXPECT_EQ(ui->uiList, (Screens{"GameUI", "ItemInfoUI"}));
  EXPECT_TRUE(gm->GetMapPoint(32)->m_Hexagon->m_Img->raycastTarget) << "armed again";
}

TEST_F(ItemScreensOnStack, AnItemButtonWithNoneLeftOpensTheShop) {
  SetItems(0, 0);
  Board({{32, 1}});
  ItemScreens::Instance->HammerButton();
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_EQ(ui->uiList, (Screens{"GameUI", "ItemShopUI"}));
}

}  // namespace
