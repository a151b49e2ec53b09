/*
 * Hands out the ad values that the build compiles in as macros, with the device lists cut up by
 * SplitList. A macro that is not defined stops the build at the #error; only its presence is
 * checked, not its content.
 */
#include "outreach/AdSettings.h"

#if !defined(VORREL_AD_SDK_KEY) || !defined(VORREL_AD_INTERSTITIAL_UNIT) || !defined(VORREL_AD_REWARDED_UNIT) || \
    !defined(VORREL_AD_BANNER_UNIT) || !defined(VORREL_AD_TEST_DEVICES) || !defined(VORREL_AD_MEDIATION_PLATFORM) || \
    !defined(VORREL_NATIVE_AD_UNIT_0) || !defined(VORREL_NATIVE_AD_UNIT_1) || !defined(VORREL_NATIVE_AD_UNIT_2) || \
    !defined(VORREL_NATIVE_TEST_DEVICES) || !defined(VORREL_QUILLMERE_URL) || !defined(VORREL_TARNWICK_URL)
#error "The ad settings are set by the build (CMake cache variables AD_*, NATIVE_*, QUILLMERE_URL, TARNWICK_URL)"
#endif

std::string AdSettings::SdkKey() { return VORREL_AD_SDK_KEY; }
std::string AdSettings::InterstitialAdUnitId() { return VORREL_AD_INTERSTITIAL_UNIT; }
std::string AdSettings::RewardedAdUnitId() { return VORREL_AD_REWARDED_UNIT; }
std::string AdSettings::BannerAdUnitId() { return VORREL_AD_BANNER_UNIT; }
std::vector<std::string> AdSettings::testDeviceIDs() { return SplitList(VORREL_AD_TEST_DEVICES); }
std::string AdSettings::MediationPlatform() { return VORREL_AD_MEDIATION_PLATFORM; }

std::string AdSettings::NativeAdUnitId(int place) {
  switch (place) {
    case 0: return VORREL_NATIVE_AD_UNIT_0;
    case 1: return VORREL_NATIVE_AD_UNIT_1;
    case 2: return VORREL_NATIVE_AD_UNIT_2;
  }
  // A place outside 0 to 2 gets an empty id.
  return {};
}

std::vector<std::string> AdSettings::NativeTestDeviceIds() { return SplitList(VORREL_NATIVE_TEST_DEVICES); }
std::string AdSettings::QuillmereLink() { return VORREL_QUILLMERE_URL; }
std::string AdSettings::TarnwickLink() { return VORREL_TARNWICK_URL; }

std::vector<std::string> AdSettings::SplitList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  // The bound includes list.size(), where find is still valid and reports no comma. For "a,,b" the
  // steps start at 0, 2 and 3: "a" is kept, the empty item is skipped, "b" is kept, and start
  // becomes 5, past the size of 4. An empty list gives no items. Spaces around an item stay part
  // of it.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) items.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}
