#include "outreach/AdManager.h"

#include <utility>

#include "platform/Log.h"
#include "platform/Vibration.h"
#include "services/GameSettingManager.h"

AdManager::~AdManager() = default;

void AdManager::Awake() {
  OnRewardedFinishedEvent = nullptr;
}

void AdManager::Start() {
  const GameSettingManager* settings = GameSettingManager::Instance;
  if (settings && settings->vibration) settings->vibration->Init();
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
