#pragma once
// The one place the screens ask for advertisements, and the start of the online start-up.
// Screens call ShowInterstitial() or ShowRewardedAd(callback) and never learn more than whether
// the reward was earned.
//
// Start: initialises the vibration plugin, gives the mediation service its key and test devices
// and initialises it with the banner, interstitial and rewarded units. When the service reports
// itself initialised, the app's online start-up steps run in their order (onlineStartUp), then
// the interstitial, rewarded and banner set-up. Each full-screen unit keeps one ad loaded: a
// failed load is retried after 2, 4, 8, 16, 32 and then 64 s for as long as it keeps failing
// (the count goes back to 0 only with a load that succeeds); a hidden ad or one that failed to
// show is replaced at once. The banner is shown 20 s after initialisation and stays.
//
// Reward contract: the callback given to ShowRewardedAd runs once, on the main thread, when the
// shown ad was watched to the end; it does not run when no ad is ready or the ad is left early.
// A newer request replaces the callback of an older one, and the slot keeps the latest callback
// after it ran.
//
// Without a mediation service in the scene no ad is ever ready. SetRewardedAvailable(true)
// (tests and the simulator's short form) makes every rewarded request show an ad that is watched
// to the end at once; SetRewardedWatched(false) makes the player leave each such ad early.
#include <functional>
#include <string>
#include <vector>

#include "platform/SingleInstance.h"

namespace engine {
class Vibration;
}
namespace engine::ads {
class MediationSdk;
class Attribution;
struct AdInfo;
}  // namespace engine::ads
class AdLog;

class AdManager : public engine::SingleInstance<AdManager> {
 public:
  // The longest wait between retries is 2 to this power seconds.
  static constexpr int kMaxRetryExponent = 6;
  static constexpr float kBannerDelay = 20;

  // One step of the online start-up that the service's initialisation starts.
  struct StartUpStep {
    std::string name;
    std::function<void()> run;
  };
  std::vector<StartUpStep> onlineStartUp;
  // The steps that ran, with the game time they began at.
  struct StepRun {
    std::string name;
    double at = 0;
  };
  std::vector<StepRun> startUpRan;

  // Found in the scene at Start when not set.
  engine::ads::MediationSdk* sdk = nullptr;
  // Set in the scene: the device's vibration plugin, started at Start (none: nothing to start).
  engine::Vibration* vibration = nullptr;

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  // Ads shown in this run (the simulator reports them).
  int interstitialShown = 0;
  int rewardedShown = 0;

  ~AdManager() override;
  void Start() override;
  void OnDestroy() override;

  bool IsInterstitialReady() const;
  // Runs when a rewarded ad is asked for (a "watch an ad" button) and none is ready: the app
  // tells the player so, rather than the button doing nothing.
  std::function<void()> onRewardedNotReady;
  bool IsRewardedReady() const;
  bool sdkInitialised() const { return m_SdkInitialised; }

  // Shows an interstitial when one is ready; otherwise nothing.
  void ShowInterstitial();
  // Keeps `AddEvent` as the reward callback, then ShowRewardedAd().
  void ShowRewardedAd(std::function<void()> AddEvent);
  // Shows the rewarded ad when one is ready; otherwise nothing (the callback does not run).
  void ShowRewardedAd();
  void ShowBannerAd();
  void LoadInterstitial();
  void LoadRewardedAd();

  // The wait before the next load after `attempt` failures in a row (1, 2, ...).
  static float RetryDelay(int attempt);

  // Test and simulator hooks.
  void SetRewardedAvailable(bool available) { m_RewardedAvailable = available; }
  void SetRewardedWatched(bool watched) { m_RewardedWatched = watched; }
  void SetInterstitialAvailable(bool available) { m_InterstitialAvailable = available; }

 private:
  // The reward callback of the latest ShowRewardedAd request; dropped with the manager (it may
  // hold screens of its scene).
  std::function<void()> OnRewardedFinishedEvent;
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void OnAdRevenuePaidEvent(const engine::ads::AdInfo& info);
  // The end of a shown rewarded ad that was watched to the end.
  void RewardReceived();
  void Record(const char* unit, const char* event);
  void RecordFailure(const char* unit, float retryIn);

  AdLog* m_Log = nullptr;
  engine::ads::Attribution* m_Attribution = nullptr;
  bool m_SdkInitialised = false;
  bool m_RewardedAvailable = false;
  bool m_RewardedWatched = true;
  bool m_InterstitialAvailable = false;
};
