// The wallet: what it announces, and following that ends from either side.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/GameData.h"
#include "data/Wallet.h"

namespace {

using Counts = std::vector<int>;  // coins, hammers, changers as announced

TEST(Wallet, EachChangeIsAnnouncedOnceWithTheNewCounts) {
  struct Case {
    const char* what;
    void (*change)(Wallet&);
    Counts told;
  };
  const Case cases[] = {
      {"add", [](Wallet& w) { w.Add(40, 1, 0); }, {140, 3, 2}},
      {"spend", [](Wallet& w) { w.Add(-100, 0, -2); }, {0, 2, 0}},
      {"set some", [](Wallet& w) { w.Set(7, std::nullopt, 9); }, {7, 2, 9}},
      {"load", [](Wallet& w) { w.Announce(); }, {100, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData data;  // 100 coins, 2 hammers, 2 changers
    Wallet wallet(data);
    std::vector<Counts> told;
    Wallet::Following f = wallet.Follow([&](const Wallet::Counts& n) { told.push_back({n.coins, n.hammers, n.changers}); });
    c.change(wallet);
    EXPECT_EQ(told, std::vector<Counts>{c.told});
    EXPECT_EQ((Counts{data.coin.GetInt(), data.hammer.GetInt(), data.changer.GetInt()}), c.told);
  }
}

TEST(Wallet, FollowingEndsWithItsHandleFromInsideAnAnnouncementOrAfterTheWallet) {
  GameData data;
  auto wallet = std::make_unique<Wallet>(data);
  int first = 0, second = 0;
  Wallet::Following a;
  a = wallet->Follow([&](const Wallet::Counts&) {
    ++first;
    a.Stop();  // from its own announcement: told this once, then never again
  });
  Wallet::Following b = wallet->Follow([&](const Wallet::Counts&) { ++second; });
  wallet->Add(1, 0, 0);
  wallet->Add(1, 0, 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  {
    Wallet::Following gone = std::move(b);
  }
  wallet->Add(1, 0, 0);
  EXPECT_EQ(second, 2);

  Wallet::Following late = wallet->Follow([](const Wallet::Counts&) {});
  wallet.reset();
  late.Stop();  // the wallet is gone first: nothing to stop, nothing touched
}

}  // namespace
