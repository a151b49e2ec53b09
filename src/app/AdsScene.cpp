/*
 * Adds the ad services to the scene and joins them to the ad manager that the screens already
 * hold. BuildAds puts the mediation service, the log and the native-ad manager on one object and
 * builds the ad layer over that service. Last, it hands the ad manager its start-up steps, the
 * vibration device and the not-ready callback.
 */
#include "app/AdsScene.h"

#include "app/AdView.h"
#include "app/App.h"
#include "app/NativePlaces.h"
#include "app/OnlineStartUp.h"
#include "app/ScreensScene.h"
#include "outreach/AdLog.h"
#include "outreach/AdManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ads/HouseMediation.h"
#include "screens/UIManager.h"

namespace app {

namespace {

engine::ads::NativeAd MakeAd(const char* headline, const char* advertiser, const char* body, const char* cta,
                             const char* icon, std::vector<std::string> images) {
  engine::ads::NativeAd ad;
  ad.headlineText = headline;
  ad.advertiserText = advertiser;
  ad.bodyText = body;
  ad.callToActionText = cta;
  ad.iconTexture = icon;
  ad.adChoicesLogoTexture = "icon/info";
  ad.imageTextures = std::move(images);
  return ad;
}

// What the house network fills native places with, in turn.
std::vector<engine::ads::NativeAd> HouseInventory() {
  // The second entry has an empty image list, so it offers its icon and texts alone.
  return {
      MakeAd("Brightfold Paper Puzzles", "Brightfold Studio", "Fold and solve 300 calm puzzles.", "Install",
             "icon/star", {"level/9"}),
      MakeAd("Harbor Lights Solitaire", "Lantern Games", "Classic solitaire by the sea.", "Play", "icon/heart", {}),
      MakeAd("Ember Garden", "Mossy Hill", "Grow a garden that glows at night.", "Install", "icon/gift",
             {"avatar/12"}),
  };
}

}  // namespace

void BuildAds(engine::Scene& scene, engine::GameObject* canvas, const AppOptions& options, StartUp& startUp,
              const ScreensParts& screens, const OutreachParts& outreach) {
  engine::GameObject* ads = scene.CreateObject("AdServices");
  auto* sdk = ads->AddComponent<engine::ads::HouseMediation>();
  sdk->settings = options.ads;
  // A list given in the options wins. The house list goes into the service's own settings, so the
  // options stay unchanged.
  if (sdk->settings.nativeInventory.empty()) sdk->settings.nativeInventory = HouseInventory();
  ads->AddComponent<AdLog>()->folder = options.dataDir;
  auto* native = ads->AddComponent<NativeAdManager>();
  BuildNativePlaces(scene, screens.ui, *native);
  AdView* view = BuildAdView(canvas, sdk);
  // The native-ad manager has to exist by now, since the steps are built with it.
  screens.ads.onlineStartUp = OnlineStartUpSteps(outreach, startUp, *native);
  screens.ads.vibration = options.vibration;
  // The view is captured as a bare pointer, so it must live as long as this callback can be
  // called.
  screens.ads.onRewardedNotReady = [view] { view->ShowNotReady(); };
}

}  // namespace app
