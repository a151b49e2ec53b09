#include "outreach/AdManager.h"

#include <utility>

#include "platform/Log.h"

AdManager::~AdManager() = default;

void AdManager::Awake() {
  OnRewardedFinishedEvent = nullptr;
}

void AdManager::OnDestroy() { OnRewardedFinishedEvent = nullptr; }

void AdManager::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  ++interstitialShown;
}

void AdManager::ShowRewardedAd(std::function<void()> AddEvent) {
  OnRewardedFinishedEvent = std::move(AddEvent);
  ShowRewardedAd();
}

void AdManager::ShowRewardedAd() {
  if (!IsRewardedReady()) return;
  ++rewardedShown;
  if (m_RewardedWatched) RewardReceived();
}

void AdManager::RewardReceived() {
  // A copy: the callback may ask for the next ad, which replaces the slot while it runs.
  const std::function<void()> reward = OnRewardedFinishedEvent;
  if (reward) reward();
}
