// Coins and items change locally first, are saved when asked, and are then sent as totals;
// offline, or when the send fails, only the encrypted flag "pfoffdata" records it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>
#include <string>

#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "fakes/FakeBackend.h"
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
  runner.Tick();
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
  EXPECT_FALSE(OffData()) << "replies run on the main thread, at the next frame";
  runner.Tick();
  EXPECT_TRUE(OffData());
  EXPECT_EQ(data().coin.GetInt(), 300);
  EXPECT_EQ(Stored().coin.GetInt(), 300);
}

// A reply may come from the service's own thread; it still runs on the main thread's next frame.
TEST_F(EconomyFixture, AReplyFromAnotherThreadRunsAtTheNextFrame) {
  manager->AddCoin(1, true);
  std::thread service([this] { backend.ReplyAll({false, 1004, "timeout"}); });
  service.join();
  EXPECT_FALSE(OffData());
  runner.Tick();
  EXPECT_TRUE(OffData());
}

// A reply that arrives once the scene that asked is gone is dropped, not run.
TEST(BackendSeam, AReplyAfterItsSceneIsGoneIsDropped) {
  Log::SetQuiet(true);
  MemoryPreferenceStore prefs;
  FakeBackend backend;
  auto runner = std::make_unique<HeadlessRunner>(&prefs);
  auto* managers = runner->scene().CreateObject("Managers");
  managers->AddComponent<GameDataManager>();
  auto* manager = managers->AddComponent<BackendManager>();
  manager->backend = &backend;
  runner->Boot();
  manager->AddCoin(5, true);
  ASSERT_EQ(backend.pendingCount(), 1u);
  runner.reset();
  backend.ReplyAll({false, 1004, "timeout"});  // would mark the change unsent, and needs a scene
  EXPECT_FALSE(prefs.HasKey("pfoffdata"));

  // Answered but not yet delivered when the scene ends: dropped too.
  runner = std::make_unique<HeadlessRunner>(&prefs);
  managers = runner->scene().CreateObject("Managers");
  managers->AddComponent<GameDataManager>();
  manager = managers->AddComponent<BackendManager>();
  manager->backend = &backend;
  runner->Boot();
  manager->AddCoin(5, true);
  backend.ReplyAll({false, 1004, "timeout"});
  runner.reset();
  EXPECT_FALSE(prefs.HasKey("pfoffdata"));
}
