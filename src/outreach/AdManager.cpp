#include "outreach/AdManager.h"

#include <utility>

#include "platform/Log.h"
#include "platform/Vibration.h"
#include "services/GameSettingManager.h"

AdManager::~AdManager() {
  if (Instance == this) {
    Instance = nullptr;
    OnRewardedFinishedEvent = nullptr;
  }
}

void AdManager::Awake() {
  if (Instance && Instance != this) engine::Log::Write("AdManager: a second ad manager replaces the first");
  Instance = this;
  OnRewardedFinishedEvent = nullptr;
}

void AdManager::Start() {
  const GameSettingManager* settings = GameSettingManager::Instance;
  if (settings && settings->vibration) settings->vibration->Init();
}

void AdManager::OnDestroy() {
  if (Instance == this) {
    Instance = nullptr;
    OnRewardedFinishedEvent = nullptr;
  }
}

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
