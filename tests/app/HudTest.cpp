// The HUD in the real scene: the score count-up, the round clock, the tap-to-continue overlay,
// the bought preview's flight and the tournament countdown.
#include <gtest/gtest.h>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/ui/Graphic.h"
#include "screens/GameUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

// Boots the scene without starting a game and opens the HUD by hand. The tests then set the score,
// coins and state directly and let time run to see how the labels and buttons follow.
class HudTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  GameUI* hud = nullptr;

  void SetUp() override {
    app::AppOptions options;
    options.startGame = false;
    options.seed = 3;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    runner.Tick();
    gm = GameManager::Instance;
    hud = GameUI::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(hud, nullptr);
    UIExtension::ActivateUI(UIManager::Instance->gameUI);
  }

  // Writes the stored count itself instead of going through the wallet, so a test that reads the
  // coin label calls Init afterwards.
  void SetCoins(int coins) { GameDataManager::Instance->gameData.coin.SetInt(coins); }
  int Coins() const { return GameDataManager::Instance->gameData.coin.GetInt(); }
  int Shown(const engine::Text* t) const { return std::stoi(t->text); }
};

TEST_F(HudTest, ScoreLabelCountsUpToTheScoreAfterAddScore) {
  gm->SetUpScore(120);
  // Far above any score here, so the best score label must not move.
  GameDataManager::Instance->gameData.bestScore.SetInt(100000);
  hud->Init();
  EXPECT_EQ(hud->scoreTxt->text, "120");
  gm->AddScore(64);
  runner.RunSeconds(0.4f);
  const int midway = Shown(hud->scoreTxt);
  EXPECT_GT(midway, 120);
  EXPECT_LT(midway, 184);
  EXPECT_EQ(hud->bestScoreTxt->text, "100000");  // not a new best: the stored best stays
  runner.RunSeconds(0.7f);
  EXPECT_EQ(hud->scoreTxt->text, "184");
}

// The best of 150 lies between the old score and the new one, so adding 64 passes it and both
// labels end at 184.
TEST_F(HudTest, BestScoreLabelCountsWithTheScoreOnANewBest) {
  GameDataManager::Instance->gameData.bestScore.SetInt(150);
  gm->SetUpScore(120);
  gm->AddScore(64);  // past the stored best in NORMAL
  runner.RunSeconds(1.1f);
  EXPECT_EQ(hud->scoreTxt->text, "184");
  EXPECT_EQ(hud->bestScoreTxt->text, "184");
}

TEST_F(HudTest, ANewGameStopsTheCountUpOfTheGameBefore) {
  GameDataManager::Instance->gameData.bestScore.SetInt(100);
  gm->SetUpScore(120);
  gm->AddScore(64);
  runner.RunSeconds(0.3f);
  gm->SetUpScore(0);  // the game restarts within the count-up
  hud->Init();
  runner.RunSeconds(1.0f);
  EXPECT_EQ(hud->scoreTxt->text, "0");
  EXPECT_EQ(hud->bestScoreTxt->text, "100");  // the stored best (stored at a game's end only)
}

// Whoever writes the score, the labels follow the scene's score model.
TEST_F(HudTest, ScoreLabelsFollowTheScoreModel) {
  GameDataManager& data = *GameDataManager::Instance;
  data.gameData.bestScore.SetInt(150);
  data.score.Set(120);
  EXPECT_EQ(hud->scoreTxt->text, "120") << "a score set is shown at once";
  // The second argument says whether the points count against the best score: true here lifts the
  // best label to 184, false below leaves it out.
  data.score.Add(64, true);
  runner.RunSeconds(1.1f);
  EXPECT_EQ(hud->scoreTxt->text, "184");
  EXPECT_EQ(hud->bestScoreTxt->text, "184");
  EXPECT_EQ(gm->Score(), 184) << "the controller reads the same model";

  // The total becomes 200, above the best of 150, and still the best label must fall back to the
  // stored value.
  data.score.Add(16, false);
  runner.RunSeconds(0.3f);
  data.score.Set(7);  // a game laid out within the count-up
  runner.RunSeconds(1.0f);
  EXPECT_EQ(hud->scoreTxt->text, "7");
  EXPECT_EQ(hud->bestScoreTxt->text, "150") << "not counted against the best: the stored best";
}

TEST_F(HudTest, ClockShowsMinutesSecondsAndHundredths) {
  // 125.5 seconds are 2 minutes, 5 seconds and 50 hundredths. The field called millisecondTxt
  // shows hundredths, and each part is padded to two digits.
  hud->timerTxtUpdate(125.5f);
  EXPECT_EQ(hud->minuteTxt->text, "02");
  EXPECT_EQ(hud->secondTxt->text, "05");
  EXPECT_EQ(hud->millisecondTxt->text, "50");
  hud->timerTxtUpdate(0);
  EXPECT_EQ(hud->minuteTxt->text + hud->secondTxt->text + hud->millisecondTxt->text, "000000");
}

// The tap is refused while a block is merging, and the same tap works once the block is at rest.
// It returns to SHOOT, the previous state given to SetUpState.
TEST_F(HudTest, OverlayTapRestoresTheStateOnlyOnceNoBlockMoves) {
  gm->SetUpBoard({{32, 2, false, HexagonState::NONE}});
  gm->SetUpState(GameState::PAUSE, GameState::SHOOT);
  engine::GameObject* overlay = UIManager::Instance->continueUI;
  UIExtension::ActivateUI(overlay);
  Hexagon* block = gm->GetMapPoint(32)->m_Hexagon;
  ASSERT_NE(block, nullptr);

  // Set by hand to stand for a merge in progress.
  block->m_State = HexagonState::MERGE;
  runner.TapObject(*overlay);
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_TRUE(overlay->activeSelf());

  block->m_State = HexagonState::NONE;
  runner.TapObject(*overlay);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_FALSE(overlay->activeSelf());
  // The overlay must also leave the screen stack, not merely be hidden.
  EXPECT_NE(UIManager::Instance->Peek(), overlay->name());
}

// The preview costs 100, so this is the smallest purse that can pay, and it ends at 0. The
// purchase counts at once, but play stays paused until the preview has flown in.
TEST_F(HudTest, PreviewBoughtWithExactlyOneHundredCoinsFliesInAndResumes) {
  SetCoins(100);
  gm->SetUpState(GameState::SHOOT);
  hud->Init();
  ASSERT_FALSE(hud->nextBlock->activeSelf());
  hud->NextBlockCoin();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(hud->coinTxt->text, "0");
  EXPECT_TRUE(gm->NextBlock());
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_FALSE(hud->nextBlockCoin->activeSelf());
  EXPECT_TRUE(hud->nextBlockAnimObject->activeSelf());
  // The flight ends between 1.4 and 1.6 seconds after the purchase; the real preview block appears
  // only then.
  runner.RunSeconds(1.4f);
  EXPECT_EQ(gm->State(), GameState::PAUSE);  // still flying
  runner.RunSeconds(0.2f);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_FALSE(hud->nextBlockAnimObject->activeSelf());
  EXPECT_TRUE(hud->nextBlock->activeSelf());
}

// One coin short of the price. The shop opens with the game paused, and SHOOT is kept as the
// previous state so that play can go on from there.
TEST_F(HudTest, PreviewWithTooFewCoinsOpensTheCoinShopAndTakesNothing) {
  SetCoins(99);
  gm->SetUpState(GameState::SHOOT);
  hud->NextBlockCoin();
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(gm->NextBlock());
  EXPECT_EQ(UIManager::Instance->Peek(), UIManager::kCoinShopUI);
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_EQ(gm->PreviousState(), GameState::SHOOT);
}

// The waits add up to 1.02, 2.07, 3.07 and 3.13 seconds, so the last two lie on either side of the
// 3.1 second end. The "1" therefore stays a little longer than a second.
TEST_F(HudTest, CountdownShowsThreeTwoOneAndStartsPlayAfterThreePointOneSeconds) {
  gm->SetUpState(GameState::PAUSE);
  hud->CountDownAnimStart();
  EXPECT_TRUE(hud->countDownObj->activeSelf());
  EXPECT_EQ(hud->countTxt->text, "3");
  runner.RunSeconds(1.02f);
  EXPECT_EQ(hud->countTxt->text, "2");
  runner.RunSeconds(1.05f);
  EXPECT_EQ(hud->countTxt->text, "1");
  runner.RunSeconds(1.0f);
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  runner.RunSeconds(0.06f);
  EXPECT_EQ(gm->State(), GameState::FIRSTSHOOT);
  EXPECT_FALSE(hud->countDownObj->activeSelf());
}

// During CHECK the press is ignored and no screen opens. In FIRSTSHOOT it opens the pause screen
// and remembers that state to return to.
TEST_F(HudTest, ButtonsActOnlyInPlay) {
  gm->SetUpState(GameState::CHECK);
  hud->Pause();
  EXPECT_NE(UIManager::Instance->Peek(), UIManager::kPauseUI);
  gm->SetUpState(GameState::FIRSTSHOOT);
  hud->Pause();
  EXPECT_EQ(UIManager::Instance->Peek(), UIManager::kPauseUI);
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_EQ(gm->PreviousState(), GameState::FIRSTSHOOT);
}

}  // namespace
