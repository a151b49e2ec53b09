// The ad manager on the house mediation service: what runs when the service reports itself
// initialised, the reward of a rewarded ad the player watches or leaves, and the revenue report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "outreach/AdLog.h"
#include "outreach/AdManager.h"
#include "outreach/AdSettings.h"
#include "platform/HeadlessRunner.h"
#include "platform/ads/Attribution.h"
#include "platform/ads/HouseMediation.h"

namespace {

using engine::ads::HouseAdSettings;
using engine::ads::HouseMediation;

// Keeps a copy of each report in order of arrival, so tests can check both the count and the
// sequence.
struct FakeAttribution : engine::ads::Attribution {
  std::vector<engine::ads::AdRevenue> reports;
  void TrackAdRevenue(const engine::ads::AdRevenue& report) override { reports.push_back(report); }
};

// A scene with the service, the ad manager and a recording attribution service; the start-up
// steps record their order and whether the service was initialised when each ran.
struct Rig {
  // Without settings no service is added and `sdk` stays null; only the test of a missing service
  // builds the rig that way. Everything is set up before Boot, so the components start with their
  // settings, the attribution service and the start-up steps already in place.
  explicit Rig(std::optional<HouseAdSettings> settings) {
    engine::GameObject* o = runner.scene().CreateObject("Ads");
    if (settings) {
      sdk = o->AddComponent<HouseMediation>();
      sdk->settings = *settings;
    }
    ads = o->AddComponent<AdManager>();
    runner.scene().Provide<engine::ads::Attribution>(attribution);
    // The steps capture `name` by value, a pointer to a string literal that outlives the loop, and
    // `this`, so a Rig must stay where it was built.
    for (const char* name : {"notifications", "pushAndAnalytics", "login", "nativeAds"})
      ads->onlineStartUp.push_back({name, [this, name] {
                                      ran.push_back(name);
                                      // Pushed together with the name, so entry i of both vectors
                                      // belongs to the same step.
                                      initialisedWhenRun.push_back(ads->sdkInitialised());
                                    }});
    runner.Boot();
  }
  // One second to initialise and one to load put the first ads at about 2 s, which is why the
  // tests run 2.5 s before they show one.
  static HouseAdSettings Settings(double fill) {
    HouseAdSettings s;
    s.initSeconds = 1;
    s.loadSeconds = 1;
    s.fill = fill;
    return s;
  }
  engine::HeadlessRunner runner;
  HouseMediation* sdk = nullptr;
  AdManager* ads = nullptr;
  FakeAttribution attribution;
  std::vector<std::string> ran;
  std::vector<bool> initialisedWhenRun;
};

// The times straddle the two delays: 0.9 s is before the initialisation at 1 s, 1.1 s is just
// after it, and 2.2 s is past the first load, due at about 2 s.
TEST(Mediation, TheOnlineStartUpWaitsForTheServiceAndRunsInOrder) {
  Rig r(Rig::Settings(1));
  auto& runner = r.runner;
  auto& ads = r.ads;
  auto& ran = r.ran;
  runner.RunSeconds(0.9f);
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(ads->IsRewardedReady());
  runner.RunSeconds(0.2f);
  EXPECT_EQ(ran, (std::vector<std::string>{"notifications", "pushAndAnalytics", "login", "nativeAds"}));
  EXPECT_EQ(r.initialisedWhenRun, (std::vector<bool>{true, true, true, true}));
  runner.RunSeconds(1.1f);
  EXPECT_TRUE(ads->IsRewardedReady());
  EXPECT_TRUE(ads->IsInterstitialReady());
}

// Both cases close the ad by hand; only the time watched differs. After 2 s there is no reward,
// after 10.5 s exactly one. Counting the grants, and not just noting one, also catches a reward
// given twice.
TEST(Mediation, ARewardedAdGrantsOnlyWhenWatchedToTheEndAndIsReplacedEitherWay) {
  const struct {
    const char* what;
    float watch;  // seconds before the player closes it
    int granted;
  } cases[] = {{"closed early", 2, 0}, {"watched to the end", 10.5f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r(Rig::Settings(1));
    auto& runner = r.runner;
    auto& ads = r.ads;
    auto& sdk = r.sdk;
    runner.RunSeconds(2.5f);
    ASSERT_TRUE(ads->IsRewardedReady());
    int granted = 0;
    ads->ShowRewardedAd([&] { ++granted; });
    // A frame passes before the state of the ad is read, here and after Close.
    runner.Tick();
    EXPECT_TRUE(sdk->showing().open);
    EXPECT_TRUE(sdk->showing().closable);  // leaving is always offered
    runner.RunSeconds(c.watch);
    sdk->Close();
    runner.Tick(2);
    EXPECT_FALSE(sdk->showing().open);
    EXPECT_EQ(granted, c.granted);
    // The next ad is on its way at once.
    EXPECT_FALSE(ads->IsRewardedReady());
    // Loading takes 1 s, so a replacement requested at the close is ready within 1.1 s. This holds
    // after an early close too, so leaving an ad never costs the player the next one.
    runner.RunSeconds(1.1f);
    EXPECT_TRUE(ads->IsRewardedReady());
  }
}

// Unlike the rewarded ad, an interstitial cannot be left at once. The first Close comes one frame
// after opening and must do nothing; after 3.1 s more the ad is closable and the same call ends
// it.
TEST(Mediation, AnInterstitialOffersItsCloseAfterAWhile) {
  Rig r(Rig::Settings(1));
  auto& runner = r.runner;
  auto& ads = r.ads;
  auto& sdk = r.sdk;
  runner.RunSeconds(2.5f);
  ads->ShowInterstitial();
  runner.Tick();
  ASSERT_TRUE(sdk->showing().open);
  sdk->Close();
  runner.Tick();
  EXPECT_TRUE(sdk->showing().open) << "closed before its close button appeared";
  runner.RunSeconds(3.1f);
  EXPECT_TRUE(sdk->showing().closable);
  sdk->Close();
  runner.Tick();
  EXPECT_FALSE(sdk->showing().open);
}

// Runs once for each kind of full-screen ad, each on a new rig, so the banner's timing starts
// again from zero.
TEST(Mediation, TheBannerStepsAsideWhileAFullScreenAdIsUp) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    Rig r(Rig::Settings(1));
    auto& runner = r.runner;
    auto& sdk = r.sdk;
    // Initialisation at 1 s plus 20 s gives 21 s, so 22 s leaves a second to spare.
    runner.RunSeconds(22);  // past the banner's showing, 20 s after the initialisation
    ASSERT_TRUE(sdk->bannerVisible());
    if (rewarded)
      r.ads->ShowRewardedAd([] {});
    else
      r.ads->ShowInterstitial();
    runner.Tick();
    ASSERT_TRUE(sdk->showing().open);
    // `bannerVisible` tells what is on the screen and `bannerShown` whether the app wants a
    // banner. Only the first changes here, which lets the banner return after the close without
    // being shown anew.
    EXPECT_FALSE(sdk->bannerVisible());
    EXPECT_TRUE(sdk->bannerShown()) << "the banner is still the app's, only out of sight";
    // Long enough for either kind: past the interstitial's close delay and past the time that
    // earns the reward.
    runner.RunSeconds(11);
    sdk->Close();
    runner.Tick(2);
    EXPECT_FALSE(sdk->showing().open);
    EXPECT_TRUE(sdk->bannerVisible());
  }
}

// The interstitial is shown at 2.5 s and the banner at about 21 s, so by 23.5 s there are exactly
// two reports, in that order.
TEST(Mediation, EveryShownAdReportsItsRevenueToTheAttributionService) {
  Rig r(Rig::Settings(1));
  auto& runner = r.runner;
  auto& ads = r.ads;
  auto& sdk = r.sdk;
  auto& attribution = r.attribution;
  runner.RunSeconds(2.5f);
  ads->ShowInterstitial();
  runner.RunSeconds(21);  // past the banner's showing
  // An assertion that stops the test, since the lines below index both reports.
  ASSERT_EQ(attribution.reports.size(), 2u);
  const engine::ads::AdRevenue& report = attribution.reports[0];
  EXPECT_EQ(report.source, AdSettings::MediationPlatform());
  EXPECT_EQ(report.currency, "USD");
  EXPECT_DOUBLE_EQ(report.revenue, sdk->settings.interstitialRevenue);
  EXPECT_EQ(report.adUnit, AdSettings::InterstitialAdUnitId());
  EXPECT_EQ(report.network, "House");
  EXPECT_EQ(report.placement, "INTER");
  EXPECT_EQ(attribution.reports[1].placement, "BANNER");
  EXPECT_EQ(attribution.reports[1].adUnit, AdSettings::BannerAdUnitId());
}

// The start-up steps hang on the service's report that it is initialised, so without a service
// none of them runs, login included. Both show calls must still be harmless with `sdk` null.
TEST(Mediation, NoServiceNoAdAndNoStartUp) {
  Rig r(std::nullopt);
  auto& ads = r.ads;
  r.runner.RunSeconds(2);
  EXPECT_TRUE(r.ran.empty());
  int granted = 0;
  ads->ShowRewardedAd([&] { ++granted; });
  ads->ShowInterstitial();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(ads->interstitialShown, 0);
}

// Checks the form of the settings, not their values: length and lower-case hex digits for the unit
// ids, lengths alone for the key and the devices. The device count is fixed at 11, so adding or
// removing one means changing this test.
TEST(AdSettingsTest, TheBuildSettingsHaveTheirForms) {
  const auto hex16 = [](const std::string& id) {
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  EXPECT_EQ(AdSettings::SdkKey().size(), 86u);
  EXPECT_TRUE(hex16(AdSettings::InterstitialAdUnitId()));
  EXPECT_TRUE(hex16(AdSettings::RewardedAdUnitId()));
  EXPECT_TRUE(hex16(AdSettings::BannerAdUnitId()));
  const std::vector<std::string> devices = AdSettings::testDeviceIDs();
  ASSERT_EQ(devices.size(), 11u);
  for (const std::string& id : devices) EXPECT_EQ(id.size(), 36u) << id;
  for (const std::string& id : AdSettings::NativeTestDeviceIds()) EXPECT_EQ(id.size(), 32u) << id;
  // Empty pieces are dropped: "a,,b," splits into a, nothing, b, nothing, and only a and b remain.
  EXPECT_EQ(AdSettings::SplitList("a,,b,"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace

namespace {

// The ad log of a run with a data folder: one JSON line per event, appended, with no unit id in
// it; a folder that cannot be written keeps the log in memory.
TEST(AdLogTest, EveryEventIsOneJsonLineInTheDataFolder) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vorrel-adlog-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    // The run has a scope of its own, so the log is destroyed before the file is read back.
    engine::HeadlessRunner runner;
    AdLog* log = runner.scene().CreateObject("Log")->AddComponent<AdLog>();
    log->folder = folder.string();
    runner.Boot();
    log->Record("rewarded", "failed", 4.0);
    // The fields go by position: source, currency, revenue, ad unit, network, placement. The real
    // unit id is passed on purpose, for the check that it never reaches the file.
    log->TrackAdRevenue({"house", "USD", 0.0125, AdSettings::RewardedAdUnitId(), "House", "REWARDED"});
  }
  std::ifstream in(folder / AdLog::kFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  // The keys stand in alphabetical order, and `at` is 0.0 because no frame has run since Boot. The
  // text is compared whole, so a new field in the log changes these lines.
  EXPECT_EQ(lines[0], R"({"at":0.0,"event":"failed","retryIn":4.0,"unit":"rewarded"})");
  EXPECT_EQ(lines[1], R"({"at":0.0,"event":"revenue","revenue":0.0125,"unit":"rewarded"})");
  for (const std::string& line : lines) EXPECT_EQ(line.find(AdSettings::RewardedAdUnitId()), std::string::npos);
  std::filesystem::remove_all(folder);

  engine::HeadlessRunner runner;
  AdLog* log = runner.scene().CreateObject("Log")->AddComponent<AdLog>();
  // The parent folder was removed just above, so this path does not exist when the run starts.
  log->folder = (folder / "missing" / "deeper").string();
  runner.Boot();
  log->Record("sdk", "initialised");
  log->Record("banner", "shown");
  EXPECT_EQ(log->entries().size(), 2u);
}

}  // namespace
