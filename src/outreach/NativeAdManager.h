#pragma once
// The three native-ad places. Init (once the mediation service is initialised) hides their ad
// panels, starts the native-ad service and requests one ad per place, 0, 1, 2, once per run:
// no retry, no refresh. A place keeps its house panels until its ad arrives; every frame the
// places whose ad has arrived are filled, in order, on the main thread.
//
// The house panels' buttons Quillmere() and Tarnwick() open the promoted games' store pages.
#include <memory>
#include <string>

#include "outreach/NativeUnit.h"
#include "platform/SingleInstance.h"

namespace engine::ads {
class NativeAd;
class NativeAdSdk;
}  // namespace engine::ads
class AdLog;

class NativeAdManager : public engine::SingleInstance<NativeAdManager> {
 public:
  static constexpr int kPlaces = 3;
  std::string idNative0, idNative1, idNative2;
  NativeUnit m_NativeUnit0, m_NativeUnit1, m_NativeUnit2;
  // Found in the scene at Init when not set.
  engine::ads::NativeAdSdk* sdk = nullptr;

  ~NativeAdManager() override;
  void Awake() override;
  void Init();
  void Update() override;

  void RequestNativeAd0();
  void RequestNativeAd1();
  void RequestNativeAd2();
  void HandleOnUnifiedNativeAdLoaded0(std::shared_ptr<engine::ads::NativeAd> ad);
  void HandleOnUnifiedNativeAdLoaded1(std::shared_ptr<engine::ads::NativeAd> ad);
  void HandleOnUnifiedNativeAdLoaded2(std::shared_ptr<engine::ads::NativeAd> ad);
  void HandleNativeAdFailedToLoad(const std::string& message);
  void SetNativeUnit(NativeUnit& nativeUnit);

  void Quillmere();
  void Tarnwick();

  NativeUnit& Place(int place);
  // "ad" once the place has shown an ad, else "house".
  std::string Shows(int place) const;

 private:
  void SetTestDeviceIDs();
  void Request(int place);
  void Loaded(int place, std::shared_ptr<engine::ads::NativeAd> ad);
  void Record(int place, const char* event);

  AdLog* m_Log = nullptr;
  bool m_Shown[kPlaces] = {false, false, false};
  // Failures reported by the service's thread, logged by the next frame.
  std::atomic<int> m_Failed[kPlaces] = {0, 0, 0};
  bool m_FailedLogged[kPlaces] = {false, false, false};
};
