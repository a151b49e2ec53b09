/*
 * Runs interstitial, rewarded and banner ads through a mediation SDK and logs their events. Start
 * sets the SDK's ready callback and then initialises it; that callback runs the start-up steps,
 * installs the callbacks of each format and makes the first requests. After that the two
 * full-screen formats restock themselves: a closed or undisplayable ad leads to the next load, and
 * a failed load is retried after a growing delay. A reward reported by the SDK runs the action
 * stored by the caller of ShowRewardedAd.
 */
#include "outreach/AdManager.h"

#include <algorithm>
#include <utility>

#include "outreach/AdLog.h"
#include "outreach/AdSettings.h"
#include "platform/Scene.h"
#include "platform/Vibration.h"
#include "platform/ads/Attribution.h"
#include "platform/ads/MediationSdk.h"

namespace {
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kBanner = "banner";
}  // namespace

AdManager::~AdManager() = default;

void AdManager::Start() {
  if (vibration) vibration->Init();
  m_Log = scene().Find<AdLog>();
  m_Attribution = scene().Find<engine::ads::Attribution>();
  // An SDK assigned before Start takes precedence over the scene's. With neither, nothing is
  // initialised and the load and banner methods return early.
  if (!sdk) sdk = scene().Find<engine::ads::MediationSdk>();
  if (!sdk) return;
  // Set before InitializeSdk, so an SDK that reports ready from within that call still finds its
  // callback.
  sdk->onSdkInitialized = [this] { OnSdkInitialized(); };
  sdk->SetSdkKey(AdSettings::SdkKey());
  sdk->SetVerboseLogging(false);
  sdk->SetTestDeviceAdvertisingIdentifiers(AdSettings::testDeviceIDs());
  sdk->InitializeSdk({AdSettings::BannerAdUnitId(), AdSettings::InterstitialAdUnitId(), AdSettings::RewardedAdUnitId()});
}

// Releases whatever the stored action captured; a reward arriving later finds an empty slot and
// runs nothing.
void AdManager::OnDestroy() { OnRewardedFinishedEvent = nullptr; }

void AdManager::Record(const char* unit, const char* event) {
  if (m_Log) m_Log->Record(unit, event);
}

void AdManager::RecordFailure(const char* unit, float retryIn) {
  if (m_Log) m_Log->Record(unit, "failed", retryIn);
}

void AdManager::OnSdkInitialized() {
  // A second ready report would otherwise repeat the start-up steps and create the banner again.
  if (m_SdkInitialised) return;
  m_SdkInitialised = true;
  Record("sdk", "initialised");
  // A copy: a step may not change the list under the loop.
  const std::vector<StartUpStep> steps = onlineStartUp;
  // The steps run in list order and before the first ad request; a step without a function is
  // still noted in startUpRan.
  for (const StartUpStep& step : steps) {
    startUpRan.push_back({step.name, scene().clock().time()});
    if (step.run) step.run();
  }
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

// The delay doubles with each attempt: 1 gives 2, 2 gives 4, 3 gives 8, until kMaxRetryExponent
// caps the exponent. The clamp also keeps a negative attempt from becoming an invalid shift.
float AdManager::RetryDelay(int attempt) {
  return static_cast<float>(1 << std::clamp(attempt, 0, kMaxRetryExponent));
}

void AdManager::InitializeInterstitialAds() {
  engine::ads::FullScreenCallbacks& cb = sdk->interstitial;
  cb.onAdLoaded = [this](const std::string&, const engine::ads::AdInfo&) {
    // Ends the run of failures, so the next failed load starts again from the shortest retry
    // delay.
    interstitialRetryAttempt = 0;
    Record(kInterstitial, "loaded");
  };
  cb.onAdLoadFailed = [this](const std::string&, const engine::ads::ErrorInfo&) {
    // Raised before the delay is computed, so the first failure waits 2 rather than 1.
    ++interstitialRetryAttempt;
    const float delay = RetryDelay(interstitialRetryAttempt);
    RecordFailure(kInterstitial, delay);
    Invoke("LoadInterstitial", delay, [this] { LoadInterstitial(); });
  };
  cb.onAdDisplayed = [this](const std::string&, const engine::ads::AdInfo&) { Record(kInterstitial, "shown"); };
  cb.onAdClicked = [](const std::string&, const engine::ads::AdInfo&) {};
  cb.onAdHidden = [this](const std::string&, const engine::ads::AdInfo&) {
    Record(kInterstitial, "hidden");
    LoadInterstitial();
  };
  cb.onAdDisplayFailed = [this](const std::string&, const engine::ads::ErrorInfo&, const engine::ads::AdInfo&) {
    Record(kInterstitial, "failed");
    // Unlike a failed load, a failed display asks for a new ad at once and leaves the retry count
    // alone.
    LoadInterstitial();
  };
  cb.onAdRevenuePaid = [this](const std::string&, const engine::ads::AdInfo& info) { OnAdRevenuePaidEvent(info); };
  // Requested last, so an answer that comes during the call already finds the callbacks above.
  LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
  engine::ads::FullScreenCallbacks& cb = sdk->rewarded;
  cb.onAdLoaded = [this](const std::string&, const engine::ads::AdInfo&) {
    rewardedRetryAttempt = 0;
    Record(kRewarded, "loaded");
  };
  cb.onAdLoadFailed = [this](const std::string&, const engine::ads::ErrorInfo&) {
    ++rewardedRetryAttempt;
    const float delay = RetryDelay(rewardedRetryAttempt);
    RecordFailure(kRewarded, delay);
    Invoke("LoadRewardedAd", delay, [this] { LoadRewardedAd(); });
  };
  cb.onAdDisplayed = [this](const std::string&, const engine::ads::AdInfo&) { Record(kRewarded, "shown"); };
  cb.onAdClicked = [](const std::string&, const engine::ads::AdInfo&) {};
  cb.onAdHidden = [this](const std::string&, const engine::ads::AdInfo&) {
    Record(kRewarded, "hidden");
    LoadRewardedAd();
  };
  cb.onAdDisplayFailed = [this](const std::string&, const engine::ads::ErrorInfo&, const engine::ads::AdInfo&) {
    Record(kRewarded, "failed");
    LoadRewardedAd();
  };
  cb.onAdRevenuePaid = [this](const std::string&, const engine::ads::AdInfo& info) { OnAdRevenuePaidEvent(info); };
  // The reward hangs on this callback alone; onAdHidden only reloads, so closing the ad grants
  // nothing by itself.
  cb.onAdReceivedReward = [this](const std::string&, const std::string&, int, const engine::ads::AdInfo&) {
    Record(kRewarded, "reward");
    RewardReceived();
  };
  LoadRewardedAd();
}

void AdManager::InitializeBannerAds() {
  sdk->banner.onAdRevenuePaid = [this](const std::string&, const engine::ads::AdInfo& info) {
    OnAdRevenuePaidEvent(info);
  };
  const std::string id = AdSettings::BannerAdUnitId();
  sdk->CreateBanner(id, engine::ads::BannerPosition::BottomCenter);
  sdk->SetBannerExtraParameter(id, "adaptive_banner", "true");
  sdk->SetBannerBackgroundColor(id, 0, 0, 0, 0);
  Record(kBanner, "requested");
  Invoke("ShowBannerAd", kBannerDelay, [this] { ShowBannerAd(); });
}

void AdManager::OnAdRevenuePaidEvent(const engine::ads::AdInfo& info) {
  if (!m_Attribution) return;
  engine::ads::AdRevenue report;
  report.source = AdSettings::MediationPlatform();
  report.currency = "USD";
  report.revenue = info.revenue;
  report.adUnit = info.adUnitId;
  report.network = info.networkName;
  // The ad format travels as the placement, and AdLog picks the unit name from it: "BANNER" is
  // logged under "banner".
  report.placement = info.adFormat;
  m_Attribution->TrackAdRevenue(report);
}

bool AdManager::IsInterstitialReady() const {
  // This flag reports ready even without an SDK, so ShowInterstitial has to test it again before
  // using `sdk`, which may be null.
  if (m_InterstitialAvailable) return true;
  return sdk && m_SdkInitialised && sdk->IsInterstitialReady(AdSettings::InterstitialAdUnitId());
}

bool AdManager::IsRewardedReady() const {
  if (m_RewardedAvailable) return true;
  return sdk && m_SdkInitialised && sdk->IsRewardedAdReady(AdSettings::RewardedAdUnitId());
}

void AdManager::LoadInterstitial() {
  if (!sdk || !m_SdkInitialised) return;
  Record(kInterstitial, "requested");
  sdk->LoadInterstitial(AdSettings::InterstitialAdUnitId());
}

void AdManager::LoadRewardedAd() {
  if (!sdk || !m_SdkInitialised) return;
  Record(kRewarded, "requested");
  sdk->LoadRewardedAd(AdSettings::RewardedAdUnitId());
}

void AdManager::ShowBannerAd() {
  if (!sdk || !m_SdkInitialised) return;
  Record(kBanner, "shown");
  sdk->ShowBanner(AdSettings::BannerAdUnitId());
}

void AdManager::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  // Counts attempts that passed the readiness check; a display failure reported later does not
  // lower it.
  ++interstitialShown;
  if (m_InterstitialAvailable) return;  // the stand-in: counted, nothing drawn
  sdk->ShowInterstitial(AdSettings::InterstitialAdUnitId());
}

void AdManager::ShowRewardedAd(std::function<void()> AddEvent) {
  OnRewardedFinishedEvent = std::move(AddEvent);
  ShowRewardedAd();
}

void AdManager::ShowRewardedAd() {
  if (!IsRewardedReady()) {
    if (onRewardedNotReady) onRewardedNotReady();
    return;
  }
  ++rewardedShown;
  if (m_RewardedAvailable) {
    if (m_RewardedWatched) RewardReceived();
    return;
  }
  sdk->ShowRewardedAd(AdSettings::RewardedAdUnitId());
}

void AdManager::RewardReceived() {
  // A copy: the callback may ask for the next ad, which replaces the slot while it runs.
  const std::function<void()> reward = OnRewardedFinishedEvent;
  // The slot keeps its action afterwards, so ShowRewardedAd() without an argument pays the one
  // stored last; it is empty before the first is stored and after OnDestroy.
  if (reward) reward();
}
