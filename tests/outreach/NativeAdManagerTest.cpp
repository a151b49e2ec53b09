// The native-ad places: ads that arrive on the service's thread reach the views only in the
// frame's step on the main thread; views a place lacks are skipped; an ad without a main
// picture leaves the picture view as it was; a place without an ad keeps its house panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../fakes/FakeSounds.h"
#include "outreach/NativeAdManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/ads/NativeAdSdk.h"
#include "platform/ui/Graphic.h"

namespace {

using engine::ads::NativeAd;
using Part = NativeAd::Part;

// Keeps each request; Deliver answers one from a thread of its own, as a network does.
struct FakeNativeSdk : engine::ads::NativeAdSdk {
  // Both callbacks are kept, so a test decides when, and whether, a request is answered.
  struct Request {
    std::string id;
    Loaded loaded;
    Failed failed;
  };
  std::vector<Request> requests;
  std::vector<std::string> testDevices;
  // The callback is dropped without being run, so the requests seen in these tests do not depend
  // on it.
  void Initialize(std::function<void()>) override {}
  void SetRequestConfiguration(const engine::ads::NativeRequestConfiguration& c) override { testDevices = c.testDeviceIds; }
  void LoadAd(const std::string& id, Loaded loaded, Failed failed) override {
    requests.push_back({id, std::move(loaded), std::move(failed)});
  }
  // Answers the request at `index`, which must exist; a null ad reports a failure instead. Joining
  // at once means the callback has finished, on a thread other than the test's, when Deliver
  // returns. The tests then need no waiting, and capturing by reference is sound.
  void Deliver(size_t index, std::shared_ptr<NativeAd> ad) {
    std::thread([&, ad] {
      if (ad) requests[index].loaded(ad);
      else requests[index].failed("No Fill");
    }).join();
  }
};

// An ad with every text and icon filled in. Only the pictures vary; an empty list makes an ad
// without a main picture.
std::shared_ptr<NativeAd> Ad(std::vector<std::string> images) {
  auto ad = std::make_shared<NativeAd>();
  ad->iconTexture = "icon/star";
  ad->adChoicesLogoTexture = "icon/info";
  ad->headlineText = "Headline";
  ad->advertiserText = "Advertiser";
  ad->bodyText = "Body";
  ad->imageTextures = std::move(images);
  ad->callToActionText = "Install";
  return ad;
}

struct NativeAds : ::testing::Test {
  void SetUp() override {
    engine::Scene& s = runner.scene();
    s.Provide<Sounds>(sounds);
    manager = s.CreateObject("Native")->AddComponent<NativeAdManager>();
    manager->sdk = &sdk;
    // Each place gets a root with the ad panel and two house panels side by side. The views sit
    // under the ad panel, so hiding it hides them and leaves the house panels alone.
    for (int place = 0; place < NativeAdManager::kPlaces; ++place) {
      NativeUnit& unit = manager->Place(place);
      engine::GameObject* root = s.CreateObject("Place" + std::to_string(place));
      unit.adNativePanel = s.CreateObject("Panel", root);
      unit.backPanel1 = s.CreateObject("House1", root);
      unit.backPanel2 = s.CreateObject("House2", root);
      const auto image = [&](const char* name) {
        auto* i = s.CreateObject(name, unit.adNativePanel)->AddComponent<engine::Image>();
        // The marker "before" lets a test tell a view that was left alone from one that was filled
        // or emptied.
        i->sprite = "before";
        return i;
      };
      const auto text = [&](const char* name) {
        auto* t = s.CreateObject(name, unit.adNativePanel)->AddComponent<engine::Text>();
        t->SetText("before");
        return t;
      };
      unit.adIcon = image("Icon");
      unit.adChoices = image("Choices");
      unit.adHeadline = text("Headline");
      unit.adAdvertiser = text("Advertiser");
      unit.adBody = text("Body");
      unit.adImage = image("Image");
      unit.adCallToAction = text("CallToAction");
    }
    runner.Boot();
  }
  // Not part of SetUp, so each test starts the requests itself, after the views are in place.
  void Init() {
    manager->Init();
    runner.Tick();
  }
  engine::HeadlessRunner runner;
  FakeSounds sounds;
  FakeNativeSdk sdk;
  NativeAdManager* manager = nullptr;
};

// The order matters to the other tests: request i belongs to place i, which is how they pick the
// place an ad is delivered to.
TEST_F(NativeAds, InitHidesTheAdPanelsAndRequestsEachPlaceOnceInOrder) {
  Init();
  ASSERT_EQ(sdk.requests.size(), 3u);
  EXPECT_EQ(sdk.requests[0].id, manager->idNative0);
  EXPECT_EQ(sdk.requests[1].id, manager->idNative1);
  EXPECT_EQ(sdk.requests[2].id, manager->idNative2);
  ASSERT_FALSE(sdk.testDevices.empty());
  EXPECT_EQ(sdk.testDevices[0], engine::ads::NativeAdSdk::kEmulator);
  for (int place = 0; place < 3; ++place) {
    EXPECT_FALSE(manager->Place(place).adNativePanel->activeSelf());
    EXPECT_TRUE(manager->Place(place).backPanel1->activeSelf());
    EXPECT_EQ(manager->Shows(place), "house");
  }
  // Five more seconds without an answer must not add a fourth request.
  runner.RunSeconds(5);
  EXPECT_EQ(sdk.requests.size(), 3u) << "no retry, no refresh";
}

TEST_F(NativeAds, AnAdArrivingOnAnotherThreadFillsItsPlaceAtTheNextFrame) {
  Init();
  sdk.Deliver(1, Ad({"picture/1", "picture/2"}));
  NativeUnit& unit = manager->Place(1);
  // The load callback has already run by now, so an untouched view shows that the ad was only
  // stored for the next frame.
  EXPECT_EQ(unit.adHeadline->text, "before") << "views are touched on the main thread only";
  EXPECT_FALSE(unit.adNativePanel->activeSelf());
  runner.Tick();
  EXPECT_EQ(unit.adIcon->sprite, "icon/star");
  EXPECT_EQ(unit.adChoices->sprite, "icon/info");
  EXPECT_EQ(unit.adHeadline->text, "Headline");
  EXPECT_EQ(unit.adAdvertiser->text, "Advertiser");
  EXPECT_EQ(unit.adBody->text, "Body");
  // Of the two pictures offered, the first is used.
  EXPECT_EQ(unit.adImage->sprite, "picture/1");
  EXPECT_EQ(unit.adCallToAction->text, "Install");
  EXPECT_TRUE(unit.adNativePanel->activeSelf());
  EXPECT_FALSE(unit.backPanel1->activeSelf());
  EXPECT_FALSE(unit.backPanel2->activeSelf());
  // The parts are registered with the ad in this fixed order, one for each view that was filled.
  EXPECT_EQ(unit.adNative->Registered(), (std::vector<Part>{Part::Icon, Part::AdChoices, Part::Headline,
                                                           Part::Advertiser, Part::Body, Part::Image,
                                                           Part::CallToAction}));
  // The neighbouring place has had no answer and must not change with this one.
  EXPECT_EQ(manager->Shows(0), "house");
  EXPECT_EQ(manager->Shows(1), "ad");
}

TEST_F(NativeAds, MissingViewsAndAMissingPictureAreSkipped) {
  // In the first case the ad lacks something, in the second the place does. Either way just that
  // one part is missing from the registered list, and the parts after it are still filled.
  const struct {
    const char* what;
    bool hasIcon;
    std::vector<std::string> images;
    const char* iconAfter;
    const char* imageAfter;
    std::vector<Part> registered;
  } cases[] = {
      {"an ad without a main picture", true, {}, "icon/star", "before",
       {Part::Icon, Part::AdChoices, Part::Headline, Part::Advertiser, Part::Body, Part::CallToAction}},
      {"a place without an icon view", false, {"picture/1"}, nullptr, "picture/1",
       {Part::AdChoices, Part::Headline, Part::Advertiser, Part::Body, Part::Image, Part::CallToAction}},
  };
  Init();
  // The index serves as case, place and request at once. A further case needs this limit raised,
  // and there are only as many places as `kPlaces`.
  for (size_t i = 0; i < 2; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    NativeUnit& unit = manager->Place(static_cast<int>(i));
    // Taken away after Init but before the ad arrives, so the view must be checked when the place
    // is filled. `iconAfter` is null for this case, as there is no view left to read.
    if (!c.hasIcon) unit.adIcon = nullptr;
    sdk.Deliver(i, Ad(c.images));
    runner.Tick();
    if (c.iconAfter) {
      EXPECT_EQ(unit.adIcon->sprite, c.iconAfter);
    }
    // Without a picture the view keeps "before": it is skipped, not cleared.
    EXPECT_EQ(unit.adImage->sprite, c.imageAfter);
    EXPECT_EQ(unit.adHeadline->text, "Headline");
    EXPECT_EQ(unit.adCallToAction->text, "Install");
    EXPECT_TRUE(unit.adNativePanel->activeSelf());
    EXPECT_FALSE(unit.backPanel1->activeSelf());
    EXPECT_EQ(unit.adNative->Registered(), c.registered);
  }
}

TEST_F(NativeAds, AFailedLoadKeepsTheHousePanelsForTheRun) {
  Init();
  // A null ad makes the fake call the failure callback, again from its own thread.
  sdk.Deliver(2, nullptr);
  // Two seconds give many frames in which a late change to the panels would show. The ad panel
  // stays hidden and both house panels stay up, as Init left them.
  runner.RunSeconds(2);
  NativeUnit& unit = manager->Place(2);
  EXPECT_FALSE(unit.adNativePanel->activeSelf());
  EXPECT_TRUE(unit.backPanel1->activeSelf());
  EXPECT_TRUE(unit.backPanel2->activeSelf());
  EXPECT_EQ(unit.adHeadline->text, "before");
  EXPECT_EQ(manager->Shows(2), "house");
}

}  // namespace
