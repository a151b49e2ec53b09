// The screenshot set-ups of the ads (ScreenShots.h). A screenshot's house service fills nothing
// by itself; these fill it at once and show what the player would see.
#include "app/screens/ScreenShots.h"
#include "outreach/AdManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/ads/HouseMediation.h"
#include "screens/ReviveUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"

namespace app::shots {
namespace {

engine::ads::HouseMediation* Service() {
  engine::ads::HouseMediation* sdk = engine::ads::HouseMediation::Instance;
  if (sdk) sdk->FillAtOnce();
  return sdk;
}

}  // namespace

bool Interstitial() {
  engine::ads::HouseMediation* sdk = Service();
  if (!sdk || !AdManager::Instance || !Result()) return false;
  // The banner is up by then in a real session; the full-screen ad must cover it.
  AdManager::Instance->ShowBannerAd();
  // The result shows one itself when the pacing lets it.
  if (!sdk->showing().open) AdManager::Instance->ShowInterstitial();
  return sdk->showing().open;
}

bool RewardedCountdown() {
  engine::ads::HouseMediation* sdk = Service();
  if (!sdk || !AdManager::Instance || !Revive() || !ReviveUI::Instance) return false;
  AdManager::Instance->ShowBannerAd();
  ReviveUI::Instance->AdRevive();
  return sdk->showing().open && sdk->showing().rewarded;
}

bool Banner() {
  if (!AdManager::Instance || !InGame()) return false;
  AdManager::Instance->ShowBannerAd();
  return engine::ads::HouseMediation::Instance && engine::ads::HouseMediation::Instance->bannerShown();
}

bool BannerOver() {
  if (!AdManager::Instance) return false;
  AdManager::Instance->ShowBannerAd();
  return engine::ads::HouseMediation::Instance && engine::ads::HouseMediation::Instance->bannerShown();
}

bool NativeAd(ScreenId screen) {
  engine::ads::HouseMediation* sdk = engine::ads::HouseMediation::Instance;
  NativeAdManager* native = NativeAdManager::Instance;
  if (!sdk || !native || sdk->settings.nativeInventory.empty()) return false;
  const int place = screen == ScreenId::Setting ? 0 : screen == ScreenId::Result ? 1 : 2;
  bool open = true;
  if (screen == ScreenId::Setting) open = TitleUI::Instance && (TitleUI::Instance->Setting(), OnTop(screen));
  if (screen == ScreenId::Result) open = Result();
  if (!open) return false;
  auto ad = std::make_shared<engine::ads::NativeAd>(sdk->settings.nativeInventory[0]);
  if (place == 0) native->HandleOnUnifiedNativeAdLoaded0(ad);
  if (place == 1) native->HandleOnUnifiedNativeAdLoaded1(ad);
  if (place == 2) native->HandleOnUnifiedNativeAdLoaded2(ad);
  return true;
}

}  // namespace app::shots
