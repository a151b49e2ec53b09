// With the game-end and reward screens in the scene, the controller opens them instead of its
// stand-ins.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/UIManager.h"

namespace {

class GameScreensTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardServices::Reset();
    app::AppOptions options;
    options.startGame = false;
    app::BuildScene(runner.scene(), options);
    auto& s = runner.scene();
    auto* ui = s.CreateObject("UIManager")->AddComponent<UIManager>();
    for (const char* name : {UIManager::kReviveUI, UIManager::kResultUI}) {
      engine::GameObject* screen = s.CreateObject(name);
      screen->SetActive(false);
      if (std::string(name) == UIManager::kReviveUI) {
        screen->AddComponent<ReviveUI>();
        ui->reviveUI = screen;
      } else {
        screen->AddComponent<ResultUI>();
        ui->resultUI = screen;
      }
    }
    runner.Boot();
    gm = GameManager::Instance;
  }
};

TEST_F(GameScreensTest, EndOpensTheReviveOfferThenTheResultAfterFourRevives) {
  for (int used : {0, 4}) {
    Board({{1, 0, 2}, {2, 6, 1}});
    gm->endGame = false;
    gm->reviveCount = used;
    gm->EndGame();
    runner.RunSeconds(0.6f);
    EXPECT_EQ(UIManager::Instance->reviveUI->activeSelf(), used < 4);
    EXPECT_EQ(UIManager::Instance->resultUI->activeSelf(), used >= 4);
    if (used < 4) {
      EXPECT_EQ(gm->m_State, GameState::REVIVE);
      EXPECT_EQ(LevelAt(2, 6), 1);  // the game waits behind the offer
    }
    UIManager::Instance->reviveUI->SetActive(false);
  }
}

}  // namespace
