// The game controller opens the scene's game-end screens.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "screens/UIManager.h"

namespace {

class GameScreensTest : public BoardFixture {};

TEST_F(GameScreensTest, EndOpensTheReviveOfferThenTheResultAfterFourRevives) {
  for (int used : {0, 4}) {
    Board({{1, 0, 2}, {2, 6, 1}});
    gm->SetUpGameEnded(false);
    gm->SetUpReviveCount(used);
    gm->EndGame();
    runner.RunSeconds(0.6f);
    EXPECT_EQ(UIManager::Instance->reviveUI->activeSelf(), used < 4);
    EXPECT_EQ(UIManager::Instance->resultUI->activeSelf(), used >= 4);
    if (used < 4) {
      EXPECT_EQ(gm->State(), GameState::REVIVE);
      EXPECT_EQ(LevelAt(2, 6), 1);  // the game waits behind the offer
    }
    UIManager::Instance->reviveUI->SetActive(false);
  }
}

}  // namespace
