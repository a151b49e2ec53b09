// The rating request on the NORMAL result screen: asked on the third qualifying new best, again
// on every result while the counter stands there, never again once rated.
#include "screens/GameScreensFixture.h"

namespace {

struct RatePrompt : GameScreens {
  // One game's result: `score` against the best score the game started with.
  void Result(int score, int bestScoreInit) {
    game.score = score;
    game.bestScoreInit = bestScoreInit;
    calls.clear();
    Open(ui->resultUI);
    result->Init();
  }
  bool Asking() const { return ui->Peek() == "RateUI"; }
};

TEST_F(RatePrompt, OnlyANewBestOfAtLeast5000Counts) {
  const struct {
    int score, bestInit, countAfter;
  } cases[] = {
      {5000, 4000, 1},  // a new best of 5000
      {4999, 0, 0},     // too small, even as a new best
      {6000, 6000, 0},  // not above the best the game started with
      {9000, 6000, 1},
  };
  for (const auto& c : cases) {
    data->rateCount = 0;
    runner.prefs().SetInt("ratecount", 0);
    Result(c.score, c.bestInit);
    EXPECT_EQ(data->rateCount, c.countAfter) << c.score << " over " << c.bestInit;
    EXPECT_EQ(runner.prefs().GetInt("ratecount", 0), c.countAfter);
    UIExtension::DeactivateUI(ui->resultUI);
  }
}

TEST_F(RatePrompt, ThirdNewBestAsksInsteadOfCountingUpAndDismissingAsksAgain) {
  ads->SetInterstitialAvailable(true);
  Result(5200, 5100);
  Result(5300, 5200);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(ads->interstitialShown, 1);  // the second result fell in the pacing delay

  game.showAd = true;
  Result(5400, 5300);
  EXPECT_EQ(data->rateCount, 3);
  ASSERT_TRUE(Asking());
  EXPECT_FALSE(Called("ShowAdDelay"));
  EXPECT_FALSE(Called("ClearGame"));  // the count-up waits for the request
  EXPECT_FALSE(result->adIcon->raycastTarget);
  runner.RunSeconds(1.2f);
  EXPECT_EQ(result->scoreTxt->text, "0");

  rate->Exit();
  EXPECT_EQ(ui->Peek(), "ResultUI");
  EXPECT_TRUE(Called("ClearGame"));
  EXPECT_TRUE(result->adIcon->raycastTarget);
  runner.RunSeconds(1.2f);
  EXPECT_EQ(result->scoreTxt->text, "5400");
  EXPECT_EQ(data->rateCount, 3);

  // A poorer game asks again; the counter stays.
  UIExtension::DeactivateUI(ui->resultUI);
  Result(100, 5400);
  EXPECT_TRUE(Asking());
  EXPECT_EQ(data->rateCount, 3);

  rate->Rate();
  EXPECT_EQ(runner.prefs().GetString("rate"), "True");
  UIExtension::DeactivateUI(ui->resultUI);
  Result(9000, 5400);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(data->rateCount, 3);
}

}  // namespace
