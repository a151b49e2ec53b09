#pragma once
// The attribution service's side that receives ad revenue.
#include <string>

namespace engine::ads {

struct AdRevenue {
  std::string source;    // the mediation platform's name
  std::string currency;  // "USD"
  double revenue = 0;
  std::string adUnit;
  std::string network;
  std::string placement;  // the ad format as the mediation service names it
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void TrackAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace engine::ads
