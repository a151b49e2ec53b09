#pragma once
// The one place the screens ask for advertisements. Screens call ShowInterstitial() or
// ShowRewardedAd(callback) and never learn more than whether the reward was earned.
//
// Reward contract: the callback given to ShowRewardedAd runs once, on the main thread, when the
// shown ad was watched to the end; it does not run when no ad is ready or the ad is left early.
// A newer request replaces the callback of an older one, and the slot keeps the latest callback
// after it ran.
//
// Until the mediation network is part of the build no ad is ever ready, so the ad buttons do
// nothing. SetRewardedAvailable(true) (tests and the simulator) makes every rewarded request show
// an ad that is watched to the end at once; SetRewardedWatched(false) makes the player leave each
// shown ad early, which grants nothing.
#include <functional>

#include "platform/SingleInstance.h"

class AdManager : public engine::SingleInstance<AdManager> {
 public:
  static inline std::function<void()> OnRewardedFinishedEvent;

  // Ads shown in this run (the simulator reports them).
  int interstitialShown = 0;
  int rewardedShown = 0;

  ~AdManager() override;
  void Awake() override;
  // Initialises the vibration plugin (the settings manager's) once, before any block lands.
  void Start() override;
  void OnDestroy() override;

  bool IsInterstitialReady() const { return m_InterstitialAvailable; }
  bool IsRewardedReady() const { return m_RewardedAvailable; }

  // Shows an interstitial when one is ready; otherwise nothing.
  void ShowInterstitial();
  // Keeps `AddEvent` as the reward callback, then ShowRewardedAd().
  void ShowRewardedAd(std::function<void()> AddEvent);
  // Shows the rewarded ad when one is ready; otherwise nothing (the callback does not run).
  void ShowRewardedAd();

  // Test and simulator hooks.
  void SetRewardedAvailable(bool available) { m_RewardedAvailable = available; }
  void SetRewardedWatched(bool watched) { m_RewardedWatched = watched; }
  void SetInterstitialAvailable(bool available) { m_InterstitialAvailable = available; }

 private:
  // The end of a shown rewarded ad that was watched to the end.
  void RewardReceived();

  bool m_RewardedAvailable = false;
  bool m_RewardedWatched = true;
  bool m_InterstitialAvailable = false;
};
