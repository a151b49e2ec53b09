#pragma once
// The addresses the app opens, fixed by the build (CMake cache variables SHARE_URL,
// STORE_RATE_URL, SUPPORT_MAIL, PRIVACY_URL, TERMS_URL).
#include <string>

struct AppLinks {
  // The web link that a share carries; it leads to the game's store page.
  static std::string ShareLink();
  // The store page where the game is rated.
  static std::string StoreRateLink();
  // The address of the support mail (no "mailto:").
  static std::string SupportAddress();
  static std::string PrivacyLink();
  static std::string TermsLink();
};
