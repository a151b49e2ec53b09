#pragma once
// The ad services' keys, unit ids and test devices, and the store pages of the promoted games,
// fixed by the build (CMake cache variables AD_*, NATIVE_*, QUILLMERE_URL, TARNWICK_URL). None
// is written to a log.
#include <string>
#include <vector>

struct AdSettings {
  static std::string SdkKey();
  static std::string InterstitialAdUnitId();
  static std::string RewardedAdUnitId();
  static std::string BannerAdUnitId();
  static std::vector<std::string> testDeviceIDs();
  // The mediation platform's name in the revenue reports.
  static std::string MediationPlatform();
  // idNative0, idNative1, idNative2.
  static std::string NativeAdUnitId(int place);
  static std::vector<std::string> NativeTestDeviceIds();
  static std::string QuillmereLink();
  static std::string TarnwickLink();
  // A comma-separated list, empty items left out.
  static std::vector<std::string> SplitList(const std::string& list);
};
