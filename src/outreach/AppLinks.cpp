/*
 * Returns the app's outside addresses as strings from macros that the build must define; if one of
 * them is not defined, the #error stops the compilation before any getter is built.
 */
#include "outreach/AppLinks.h"

#if !defined(VORREL_SHARE_URL) || !defined(VORREL_STORE_RATE_URL) || !defined(VORREL_SUPPORT_MAIL) || \
    !defined(VORREL_PRIVACY_URL) || !defined(VORREL_TERMS_URL)
#error "The app's addresses are set by the build (CMake cache variables SHARE_URL ... TERMS_URL)"
#endif

std::string AppLinks::ShareLink() { return VORREL_SHARE_URL; }
std::string AppLinks::StoreRateLink() { return VORREL_STORE_RATE_URL; }
std::string AppLinks::SupportAddress() { return VORREL_SUPPORT_MAIL; }
std::string AppLinks::PrivacyLink() { return VORREL_PRIVACY_URL; }
std::string AppLinks::TermsLink() { return VORREL_TERMS_URL; }
