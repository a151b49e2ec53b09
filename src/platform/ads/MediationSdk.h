#pragma once
// The ad mediation service as the game reaches it: one SDK key, a list of ad units, and for each
// full-screen unit load / ready / show with the service's callbacks. A platform supplies the
// implementation (HouseMediation on the desktop and without a window).
//
// Contract: every callback runs on the main thread, at a frame after the call that caused it
// (never inside that call). Subscribing replaces the callback of that kind.
#include <functional>
#include <string>
#include <vector>

namespace engine::ads {

// What the service tells about a loaded or shown ad.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER"
  double revenue = 0;    // USD, for the revenue-paid callback
};

struct ErrorInfo {
  int code = 0;
  std::string message;
};

// The callbacks of one full-screen unit kind (interstitial or rewarded).
struct FullScreenCallbacks {
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdLoaded;
  std::function<void(const std::string& adUnitId, const ErrorInfo&)> onAdLoadFailed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdDisplayed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdClicked;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdHidden;
  std::function<void(const std::string& adUnitId, const ErrorInfo&, const AdInfo&)> onAdDisplayFailed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdRevenuePaid;
  // Rewarded units only: the player earned the reward (label and amount are the service's).
  std::function<void(const std::string& adUnitId, const std::string& label, int amount, const AdInfo&)>
      onAdReceivedReward;
};

struct BannerCallbacks {
  std::function<void(const std::string& adUnitId, const AdInfo&)> onAdRevenuePaid;
};

enum class BannerPosition { BottomCenter, TopCenter };

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  // Configuration, before InitializeSdk.
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) = 0;
  // Starts the service for these ad units; onSdkInitialized reports the end.
  virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
  std::function<void()> onSdkInitialized;

  FullScreenCallbacks interstitial;
  FullScreenCallbacks rewarded;
  BannerCallbacks banner;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  // RGBA, 0 to 1 each.
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
};

}  // namespace engine::ads
