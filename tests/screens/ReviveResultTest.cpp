// A lost NORMAL game through the revive offer and the result screen: the rising prices, the
// fifth loss, the count-up and the clear of the game when it starts.
#include "screens/GameScreensFixture.h"

namespace {

struct ReviveAndResult : GameScreens {
  // What the controller does half a second after a loss: the revive offer while fewer than four
  // revives were used, else the result screen (the HUD closed first).
  void Lose() {
    if (game.reviveCount >= 4) {
      game.state = GameState::GAMEOVER;
      UIExtension::DeactivateUI(ui->gameUI);
      Open(ui->resultUI);
      result->Init();
    } else {
      game.state = GameState::REVIVE;
      Open(ui->reviveUI);
      revive->Init();
    }
  }
};

TEST_F(ReviveAndResult, PricesRiseOverOneGameAndTheFifthLossGoesToTheResult) {
  SetCoins(1800);
  game.score = 700;
  Open(ui->gameUI);
  const struct {
    int price;
    bool ad;
  } expected[] = {{100, true}, {200, true}, {500, false}, {1000, false}};
  int coins = 1800;
  for (const auto& row : expected) {
    Lose();
    ASSERT_EQ(ui->Peek(), "ReviveUI");
    EXPECT_EQ(revive->reviveCoin, row.price);
    EXPECT_EQ(revive->reviveCoinTxt->text, std::to_string(row.price));
    EXPECT_EQ(revive->adBtn->activeSelf(), row.ad) << "price " << row.price;
    EXPECT_EQ(revive->coinTxt->text, std::to_string(coins));
    revive->CoinRevive();
    coins -= row.price;
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game.state, GameState::PAUSE);
    EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
    UIExtension::DeactivateUI(ui->continueUI);  // the player taps to go on
  }
  EXPECT_EQ(Coins(), 0);  // the last 1000 were exactly enough
  EXPECT_EQ(game.reviveCount, 4);
  calls.clear();
  Lose();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI"}));
  EXPECT_FALSE(ui->reviveUI->activeSelf());
  EXPECT_TRUE(Called("ClearGame"));
}

TEST_F(ReviveAndResult, TooFewCoinsOpenTheCoinShopAndChargeNothing) {
  SetCoins(99);
  Lose();
  revive->CoinRevive();
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(ui->Peek(), "CoinShopUI");
  EXPECT_FALSE(Called("ReviveGame"));
  SetCoins(150);  // as a watched free-coin ad would
  coinShop->Exit();
  EXPECT_EQ(ui->Peek(), "ReviveUI");
  EXPECT_EQ(revive->coinTxt->text, "150");
}

TEST_F(ReviveAndResult, GivingUpEndsTheGameAtTheResult) {
  Open(ui->gameUI);
  Lose();
  revive->Exit();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI"}));
  EXPECT_FALSE(Called("ReviveGame"));
  EXPECT_TRUE(Called("ClearGame"));  // the count-up started, the game is over
}

TEST_F(ReviveAndResult, CountUpEndsAtTheScoreWhileTheGameIsClearedAtItsStart) {
  progress->progressData.score.SetInt(300);
  progress->SaveProgress(progress->progressData);
  ASSERT_TRUE(runner.prefs().HasKey("progress"));
  game.score = 4321;
  game.showAd = false;
  game.state = GameState::GAMEOVER;
  Open(ui->resultUI);
  result->Init();
  EXPECT_FALSE(runner.prefs().HasKey("progress"));
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(result->scoreTxt->text, "0");
  runner.RunSeconds(0.5f);
  EXPECT_GT(result->countValue(), 0);
  EXPECT_LT(result->countValue(), 4321);
  runner.RunSeconds(0.6f);
  EXPECT_EQ(result->scoreTxt->text, "4321");
  EXPECT_EQ(result->countValue(), 4321);
}

TEST_F(ReviveAndResult, InterstitialOnlyWhileThePacingAllowsIt) {
  ads->SetInterstitialAvailable(true);
  Open(ui->resultUI);
  result->Init();
  EXPECT_EQ(ads->interstitialShown, 1);
  EXPECT_TRUE(Called("ShowAdDelay"));
  result->Init();  // pacing now forbids it
  EXPECT_EQ(ads->interstitialShown, 1);
}

TEST_F(ReviveAndResult, ResultAdPaysOnceAndHidesItsButton) {
  SetCoins(5);
  Open(ui->resultUI);
  result->Init();
  ads->SetRewardedAvailable(true);
  result->Adbtn();
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(result->coinTxt->text, "105");
  EXPECT_FALSE(result->adBtn->activeSelf());
}

TEST_F(ReviveAndResult, LeaderboardButtonDoesNothingOffline) {
  Open(ui->resultUI);
  BackendManager::Instance->loginState = LoginStates::OffLine;
  result->Rank();
  EXPECT_EQ(ui->Peek(), "ResultUI");
  BackendManager::Instance->loginState = LoginStates::OnLine;
  result->Rank();
  EXPECT_EQ(ui->Peek(), "RankUI");
}

}  // namespace
