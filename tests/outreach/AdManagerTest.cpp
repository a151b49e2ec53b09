// Rewarded and interstitial requests: a callback runs only for an ad watched to the end, and
// only the latest request's callback.
#include <gtest/gtest.h>

#include "outreach/AdManager.h"
#include "platform/HeadlessRunner.h"

namespace {

struct Ads : ::testing::Test {
  void SetUp() override {
    ads = runner.scene().CreateObject("AdManager")->AddComponent<AdManager>();
    runner.Boot();
  }
  engine::HeadlessRunner runner;
  AdManager* ads = nullptr;
};

TEST_F(Ads, NothingIsReadyByDefaultAndNoCallbackRuns) {
  int granted = 0;
  EXPECT_FALSE(ads->IsRewardedReady());
  ads->ShowRewardedAd([&] { ++granted; });
  ads->ShowInterstitial();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(ads->rewardedShown, 0);
  EXPECT_EQ(ads->interstitialShown, 0);
}

TEST_F(Ads, AReadyAdGrantsTheLatestRequestOnly) {
  int first = 0, second = 0;
  ads->ShowRewardedAd([&] { ++first; });  // not ready: the slot keeps it, nothing runs
  ads->SetRewardedAvailable(true);
  ads->ShowRewardedAd([&] { ++second; });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The slot is not emptied: a plain show grants the same callback again.
  ads->ShowRewardedAd();
  EXPECT_EQ(second, 2);
}

}  // namespace
