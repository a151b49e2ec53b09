// Coins and items change locally first, are saved when asked, and are then sent as totals;
// offline, or when the send fails, only the encrypted flag "pfoffdata" records it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/Backend.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"

using namespace engine;

namespace {

struct EconomyFixture : ::testing::Test {
  MemoryPreferenceStore prefs;
  FakeBackend backend;
  HeadlessRunner runner{&prefs};
  GameDataManager* store = nullptr;
  BackendManager* manager = nullptr;

  void SetUp() override {
    Log::SetQuiet(true);
    auto* managers = runner.scene().CreateObject("Managers");
    store = managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &backend;
    runner.Boot();
  }
  const GameData& data() const { return store->gameData; }
  GameData Stored() const { return GameData::FromJson(EncDec::Decrypt(prefs.GetString("data"))); }
  bool OffData() const { return EncDec::GetInt("pfoffdata", 0) == 1; }
};

using Totals = std::map<std::string, std::string>;

}  // namespace

TEST_F(EconomyFixture, OnlineChangesSendTheNewTotals) {
  manager->AddCoin(-30, true);
  manager->AddHammerItem(3, false);
  manager->AddChangeItem(-1, true);
  manager->SetPurchaseItem(-50, 1, 2, true);
  EXPECT_EQ(data().coin.GetInt(), 20);
  EXPECT_EQ(data().hammer.GetInt(), 6);
  EXPECT_EQ(data().changer.GetInt(), 3);
  ASSERT_EQ(backend.calls.size(), 4u);
  EXPECT_EQ(backend.calls[0].data, (Totals{{"Coin", "70"}}));
  EXPECT_EQ(backend.calls[1].data, (Totals{{"Hammer", "5"}}));
  EXPECT_EQ(backend.calls[2].data, (Totals{{"Changer", "1"}}));
  EXPECT_EQ(backend.calls[3].data, (Totals{{"Coin", "20"}, {"Hammer", "6"}, {"Changer", "3"}}));
  backend.ReplyAll();
  EXPECT_FALSE(OffData());
  EXPECT_EQ(Stored().coin.GetInt(), 20);
}

TEST_F(EconomyFixture, SavingOnlyWhenAsked) {
  manager->AddCoin(5, false);
  EXPECT_FALSE(prefs.HasKey("data"));
  EXPECT_EQ(data().coin.GetInt(), 105);
  manager->AddHammerItem(1, true);
  EXPECT_EQ(Stored().coin.GetInt(), 105);
  EXPECT_EQ(Stored().hammer.GetInt(), 3);
}

TEST_F(EconomyFixture, OfflineChangesAreKeptAndFlagged) {
  manager->loginState = LoginStates::OffLine;
  manager->SetPurchaseItem(-40, 0, 1, true);
  EXPECT_TRUE(backend.calls.empty());
  EXPECT_TRUE(OffData());
  EXPECT_EQ(Stored().coin.GetInt(), 60);
  EXPECT_EQ(Stored().changer.GetInt(), 3);
}

TEST_F(EconomyFixture, FailedSendFlagsAndKeepsTheLocalChange) {
  manager->AddCoin(200, true);
  EXPECT_FALSE(OffData());
  backend.ReplyAll({false, 1004, "timeout"});
  EXPECT_TRUE(OffData());
  EXPECT_EQ(data().coin.GetInt(), 300);
  EXPECT_EQ(Stored().coin.GetInt(), 300);
}
