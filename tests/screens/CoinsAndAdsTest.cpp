// Free coins through the economy, the coin screen's return to the screen under it, and the
// rewarded buttons of every screen with no ad ready.
#include <functional>

#include "data/EncDec.h"
#include "screens/CoinsShown.h"
#include "screens/GameScreensFixture.h"

namespace {

using CoinsAndAds = GameScreens;

// The item shop under the coin shop, as the coin shop sees it.
struct RecordedShop : CoinsShown {
  Names* calls = nullptr;
  void ShowCoins() override { calls->push_back("ItemShopUI.Init2"); }
};

// The free coins are worth 100, so 40 becomes 140, and only when the ad is watched to its end. The
// button then hides until the screen is opened again.
TEST_F(CoinsAndAds, FreeCoinsGoThroughTheEconomyOncePerOpening) {
  SetCoins(40);
  Open(ui->titleUI);
  Open(ui->coinShopUI);
  coinShop->Init();
  EXPECT_EQ(coinShop->coinTxt->text, "40");
  EXPECT_EQ(coinShop->scrollTrns->localPosition().y, 37);
  ads->SetRewardedAvailable(true);
  ads->SetRewardedWatched(false);  // left early: nothing
  coinShop->PurchaseFreeCoin();
  EXPECT_EQ(Coins(), 40);
  EXPECT_TRUE(coinShop->coinFree->activeSelf());
  ads->SetRewardedWatched(true);
  coinShop->PurchaseFreeCoin();
  EXPECT_EQ(Coins(), 140);
  EXPECT_EQ(coinShop->coinTxt->text, "140");
  EXPECT_FALSE(coinShop->coinFree->activeSelf());
  // The economy saved the player data and, offline, marked the change unsent.
  data->LoadGameData();
  EXPECT_EQ(Coins(), 140);
  EXPECT_EQ(EncDec::GetInt(BackendManager::kOffDataKey, 0), 1);

  coinShop->Exit();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  // Nothing has cleared the list since SetUp, so this also shows that neither opening the screens
  // nor claiming the coins recorded a call.
  EXPECT_EQ(calls, (Names{"Sfx Button Exit", "TitleUI.Init"}));
  Open(ui->coinShopUI);
  coinShop->Init();
  // A new opening and Init offer the free coins again.
  EXPECT_TRUE(coinShop->coinFree->activeSelf());
}

TEST_F(CoinsAndAds, ClosingTheCoinScreenRefreshesTheScreenUnderIt) {
  Open(ui->gameUI);
  Open(ui->coinShopUI);
  coinShop->Exit();
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
  EXPECT_TRUE(Called("GameUI.CoinItemReset"));

  ui->uiList.clear();
  calls.clear();
  Open(ui->itemShopUI);
  RecordedShop itemShop;
  itemShop.calls = &calls;
  coinShop->Wire({*ui, *data, scene().Get<BackendManager>(), *sequences}, {&itemShop, nullptr});
  Open(ui->coinShopUI);
  coinShop->Exit();
  EXPECT_EQ(calls, (Names{"Sfx Button Exit", "ItemShopUI.Init2"}));
}

// Opens every screen with a rewarded button at once, presses each button without an ad and then
// with one, and compares the state around the presses.
TEST_F(CoinsAndAds, RewardedButtonsDoNothingWithoutAReadyAd) {
  SetCoins(0);
  Open(ui->gameUI);
  game.state = GameState::REVIVE;
  Open(ui->reviveUI);
  revive->Init();
  Open(ui->resultUI);
  Open(ui->rewardUI);
  reward->BestScore();
  Open(ui->boostUI);
  boost->Init();
  Open(ui->coinShopUI);
  coinShop->Init();
  // Taken after all screens are open, so any screen opened or closed by a press shows as a
  // difference.
  const Names before = ui->uiList;
  calls.clear();

  const std::function<void()> buttons[] = {
      [&] { revive->AdRevive(); }, [&] { result->Adbtn(); },           [&] { reward->AdBtn(); },
      [&] { boost->Ad(); },        [&] { coinShop->PurchaseFreeCoin(); },
  };
  for (const auto& press : buttons) press();
  // Lets time pass, so that a reward or screen change arriving late would be caught too.
  runner.RunSeconds(1.5f);

  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(ui->uiList, before);
  EXPECT_EQ(calls, Names{});
  EXPECT_EQ(game.reviveCount, 0);
  EXPECT_FALSE(game.nextBlock);
  EXPECT_TRUE(result->adBtn->activeSelf());
  EXPECT_TRUE(coinShop->coinFree->activeSelf());
  EXPECT_TRUE(boost->ad->activeSelf());
  EXPECT_TRUE(reward->coinButton[1]->interactable);

  // The same presses with an ad watched to the end each grant their reward.
  ads->SetRewardedAvailable(true);
  for (const auto& press : buttons) press();
  EXPECT_EQ(game.reviveCount, 1);
  EXPECT_TRUE(game.nextBlock);
  // Three of the five presses pay coins: 100 from the coin shop, and 100 and 150 from the result
  // and reward screens. The other two show in the game's fields, as one revive and the next-block
  // flag.
  EXPECT_EQ(Coins(), 100 + 150 + 100);
}

}  // namespace
