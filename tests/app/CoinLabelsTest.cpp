// Every screen's coin label in the whole scene follows the wallet, whoever changes the coins.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
#include "data/GameDataManager.h"
#include "outreach/AdManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/ItemShopUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "screens/online/TournamentUI.h"

namespace {

// Boots the whole scene with the tutorial done and no game started. The tests change the coins and
// then compare Labels() with All(): both list the same screens in the same order, so a mismatch
// names the screen that is behind.
class CoinLabelsTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;

  void SetUp() override {
    // Stored before the scene is built, so the value is in place for whatever reads it during
    // building and boot.
    runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
    app::AppOptions options;
    options.startGame = false;
    options.seed = 3;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    runner.Tick();
    gm = GameManager::Instance;
    ui = UIManager::Instance;
    ASSERT_TRUE(gm && ui);
  }

  // Each coin label of the scene, by its screen.
  std::vector<std::pair<std::string, std::string>> Labels() const {
    const std::pair<const char*, const engine::Text*> labels[] = {
        {"GameUI", GameUI::Instance->coinTxt},         {"TitleUI", TitleUI::Instance->coinTxt},
        {"CoinShopUI", CoinShopUI::Instance->coinTxt}, {"ReviveUI", ReviveUI::Instance->coinTxt},
        {"ResultUI", ResultUI::Instance->coinTxt},     {"RecordUI", RecordUI::Instance->coinTxt},
        {"ItemShopUI", ItemShopUI::Instance->coinTxt}, {"TournamentUI", TournamentUI::Instance->coinTxt},
    };
    std::vector<std::pair<std::string, std::string>> shown;
    // A label that was never wired up shows as "(none)", which fails the comparison instead of
    // dereferencing null.
    for (const auto& [screen, label] : labels) shown.emplace_back(screen, label ? label->text : "(none)");
    return shown;
  }
  // The order must match the table in Labels(), since vectors of pairs compare position by
  // position.
  static std::vector<std::pair<std::string, std::string>> All(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const char* screen : {"GameUI", "TitleUI", "CoinShopUI", "ReviveUI", "ResultUI", "RecordUI", "ItemShopUI",
                               "TournamentUI"})
      all.emplace_back(screen, text);
    return all;
  }
};

// The coins go 10, 110, 10: too few for the revive, then 100 more from the shop, then 100 paid.
// All eight labels must agree after each change, those of covered screens included.
TEST_F(CoinLabelsTest, CoinsEarnedInTheShopOpenedFromTheReviveOfferShowOnEveryLabel) {
  GameDataManager::Instance->wallet.Set(10, std::nullopt, std::nullopt);
  AdManager::Instance->SetRewardedAvailable(true);
  gm->GameStart();
  runner.RunSeconds(0.5f);
  // The state is set by hand, so no game has to be played to its end to reach the offer.
  gm->SetUpState(GameState::REVIVE);
  runner.scene().Get<GameScreens>().OpenRevive();
  ASSERT_EQ(ui->Peek(), UIManager::kReviveUI);

  ReviveUI::Instance->CoinRevive();  // 10 coins do not pay the first revive (100): the shop opens
  ASSERT_EQ(ui->Peek(), UIManager::kCoinShopUI);
  CoinShopUI::Instance->PurchaseFreeCoin();
  runner.RunSeconds(0.5f);
  // The stored count is checked apart from the labels: 10 + 100 = 110.
  EXPECT_EQ(GameDataManager::Instance->gameData.coin.GetInt(), 110);
  EXPECT_EQ(Labels(), All("110"));
  CoinShopUI::Instance->Exit();
  // The shop was opened on top of the offer, so leaving it must bring the offer back.
  EXPECT_EQ(ui->Peek(), UIManager::kReviveUI);
  EXPECT_EQ(Labels(), All("110"));

  ReviveUI::Instance->CoinRevive();  // now it pays
  EXPECT_EQ(Labels(), All("10"));
}

// The wallet holds 60 at once, yet the HUD keeps 50 until the flying coin arrives, while the
// title's label shows 60 straight away.
TEST_F(CoinLabelsTest, TheHudCountsACollectedCoinWhenItLandsAndTheOthersAtOnce) {
  GameDataManager::Instance->wallet.Set(50, std::nullopt, std::nullopt);
  gm->GameStart();
  runner.RunSeconds(0.5f);
  GameDataManager::Instance->wallet.Add(10, 0, 0);  // a merged block's coin, as the merge pays it
  // No tick runs between the payment and this call, so the checks below see the labels right at
  // the start of the flight.
  gm->CreateCoinEffect({0, 0});
  EXPECT_EQ(GameUI::Instance->coinTxt->text, "50");
  EXPECT_EQ(TitleUI::Instance->coinTxt->text, "60");
  runner.RunSeconds(0.6f);  // the flight: 0.5 s
  EXPECT_EQ(Labels(), All("60"));
}

}  // namespace
