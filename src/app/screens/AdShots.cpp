// The screenshot set-ups of the ads (ScreenShots.h). A screenshot's house service fills nothing
// by itself; these fill it at once and show what the player would see.
#include "app/screens/ScreenShots.h"
#include "outreach/AdManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/Scene.h"
#include "platform/ads/HouseMediation.h"
#include "screens/ReviveUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"

namespace app::shots {
namespace {

engine::ads::HouseMediation& Service(engine::Scene& scene) {
  engine::ads::HouseMediation& sdk = scene.Get<engine::ads::HouseMediation>();
  sdk.FillAtOnce();
  return sdk;
}

}  // namespace

bool Interstitial(engine::Scene& scene) {
  engine::ads::HouseMediation& sdk = Service(scene);
  AdManager& ads = scene.Get<AdManager>();
  if (!Result(scene)) return false;
  // The banner is up by then in a real session; the full-screen ad must cover it.
  ads.ShowBannerAd();
  // The result shows one itself when the pacing lets it.
  if (!sdk.showing().open) ads.ShowInterstitial();
  return sdk.showing().open;
}

bool RewardedCountdown(engine::Scene& scene) {
  engine::ads::HouseMediation& sdk = Service(scene);
  if (!Revive(scene)) return false;
  scene.Get<AdManager>().ShowBannerAd();
  scene.Get<ReviveUI>().AdRevive();
  return sdk.showing().open && sdk.showing().rewarded;
}

bool Banner(engine::Scene& scene) { return InGame(scene) && BannerOver(scene); }

bool BannerOver(engine::Scene& scene) {
  scene.Get<AdManager>().ShowBannerAd();
  return scene.Get<engine::ads::HouseMediation>().bannerShown();
}

bool NativeAd(engine::Scene& scene, ScreenId screen) {
  engine::ads::HouseMediation& sdk = scene.Get<engine::ads::HouseMediation>();
  NativeAdManager& native = scene.Get<NativeAdManager>();
  if (sdk.settings.nativeInventory.empty()) return false;
  const int place = screen == ScreenId::Setting ? 0 : screen == ScreenId::Result ? 1 : 2;
  bool open = true;
  if (screen == ScreenId::Setting) {
    scene.Get<TitleUI>().Setting();
    open = OnTop(scene, screen);
  }
  if (screen == ScreenId::Result) open = Result(scene);
  if (!open) return false;
  auto ad = std::make_shared<engine::ads::NativeAd>(sdk.settings.nativeInventory[0]);
  if (place == 0) native.HandleOnUnifiedNativeAdLoaded0(ad);
  if (place == 1) native.HandleOnUnifiedNativeAdLoaded1(ad);
  if (place == 2) native.HandleOnUnifiedNativeAdLoaded2(ad);
  return true;
}

}  // namespace app::shots
