/*
 * Keeps, in registration order, which view shows which part of an ad; a null view is refused.
 */
#include "platform/ads/NativeAdSdk.h"

namespace engine::ads {

bool NativeAd::Register(Part part, GameObject* view) {
  if (!view) return false;
  m_Views.emplace_back(part, view);
  return true;
}

std::vector<NativeAd::Part> NativeAd::Registered() const {
  std::vector<Part> parts;
  for (const auto& [part, view] : m_Views) parts.push_back(part);
  return parts;
}

}  // namespace engine::ads
