// The reward pop-up (one claim per reward, the best-score reward before the collection reward in
// one pop-up) and the boost offer before a game.
#include "screens/GameScreensFixture.h"

namespace {

struct RewardAndBoost : GameScreens {
  // What the controller does when a turn that beat the best score has settled.
  void ShowBestScore() {
    game.previous = GameState::SHOOT;
    game.state = GameState::EFFECT;
    Open(ui->rewardUI);
    reward->BestScore();
  }
};

TEST_F(RewardAndBoost, BestScoreRewardComesFirstThenTheCollectionInTheSamePopUp) {
  SetCoins(0);
  game.score = 2300;
  game.bestScoreFlag = true;
  game.collectionFlag = true;  // the same merge made a new highest block
  Open(ui->gameUI);
  ShowBestScore();
  EXPECT_TRUE(reward->bestScore->activeSelf());
  EXPECT_FALSE(reward->collectNumber->activeSelf());
  EXPECT_EQ(reward->bestScoreTxt->text, "2300");
  EXPECT_EQ(reward->coinText[0]->text, "20");
  EXPECT_EQ(reward->coinText[1]->text, "150");

  reward->FreeBtn();
  EXPECT_EQ(Coins(), 20);
  EXPECT_FALSE(reward->coinButton[0]->interactable);  // one claim per reward
  EXPECT_FALSE(reward->coinButton[1]->interactable);
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(Called("GameUI.CoinTxtUpdate"));  // the coin is still flying
  runner.RunSeconds(0.55f);
  EXPECT_TRUE(Called("GameUI.CoinTxtUpdate"));  // it landed on the counter
  EXPECT_FALSE(game.bestScoreFlag);
  EXPECT_TRUE(game.collectionFlag);
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "RewardUI"}));  // still open, no overlay yet

  // The controller, which waited for the best-score flag, shows the collection reward.
  reward->CollectNumber(10);
  EXPECT_FALSE(reward->bestScore->activeSelf());
  EXPECT_TRUE(reward->collectNumber->activeSelf());
  EXPECT_EQ(reward->showNum, 2048);
  EXPECT_EQ(reward->hexagonTxtTmp->text, "2048");
  EXPECT_EQ(reward->hexagonImg->sprite, "hex/10");
  EXPECT_EQ(reward->coinText[0]->text, "10");
  EXPECT_TRUE(reward->coinButton[0]->interactable);

  ads->SetRewardedAvailable(true);
  reward->AdBtn();
  EXPECT_EQ(Coins(), 120);
  runner.RunSeconds(1.05f);
  EXPECT_FALSE(game.collectionFlag);
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
  EXPECT_EQ(game.state, GameState::EFFECT);  // the overlay's tap restores SHOOT
}

TEST_F(RewardAndBoost, BuyingThePreviewWithExactly100CoinsLeavesNothing) {
  SetCoins(100);
  Open(ui->boostUI);
  boost->Init();
  boost->Coin();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(game.nextBlock);
  EXPECT_FALSE(boost->coin->activeSelf());
  EXPECT_FALSE(boost->ad->activeSelf());
  EXPECT_TRUE(boost->check->activeSelf());
  runner.RunSeconds(0.4f);
  EXPECT_EQ(boost->checkRectTran->sizeDelta().x, 100);
}

TEST_F(RewardAndBoost, TooFewCoinsForThePreviewOpenTheCoinShop) {
  SetCoins(99);
  Open(ui->gameUI);
  Open(ui->boostUI);
  boost->Init();
  boost->Coin();
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(game.nextBlock);
  EXPECT_EQ(ui->Peek(), "CoinShopUI");
  coinShop->Exit();
  EXPECT_EQ(ui->Peek(), "BoostUI");
  EXPECT_TRUE(Called("GameUI.CoinItemReset"));
}

TEST_F(RewardAndBoost, PlayCountsTheGameAndStartsItByModeAndPreview) {
  const struct {
    GameMode mode;
    bool preview;
    GameState state;
    const char* next;
  } cases[] = {
      {GameMode::NORMAL, false, GameState::FIRSTSHOOT, "ShowTouchHint"},
      {GameMode::NORMAL, true, GameState::FIRSTSHOOT, "GameUI.NextBlockAnim"},
      {GameMode::TOURNAMENT, false, GameState::PAUSE, "GameUI.CountDownAnimStart"},
      {GameMode::TOURNAMENT, true, GameState::PAUSE, "GameUI.NextBlockAnim2"},
  };
  int played = 0;
  for (const auto& c : cases) {
    game.mode = c.mode;
    game.nextBlock = c.preview;
    game.state = GameState::NONE;
    calls.clear();
    Open(ui->boostUI);
    boost->Init();
    boost->Play();
    ++played;
    EXPECT_EQ(game.state, c.state);
    EXPECT_EQ(calls, (Names{"Sfx Button Play", c.next}));
    EXPECT_FALSE(ui->boostUI->activeSelf());
    EXPECT_EQ(data->recordData.play, played);
  }
  GameDataManager::Instance->LoadRecordData();  // what was stored
  EXPECT_EQ(data->recordData.play, 4);
}

}  // namespace
