#pragma once
// The native-ad service as the game reaches it: initialise, set the test devices, load one ad
// for a unit, read its parts and register the views that show them.
//
// Contract: the loaded and failed callbacks may run on a thread of the service, not the main
// thread; whoever receives them only keeps the ad and sets a flag the main thread reads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ads {

// One received ad. Pictures are sprite names of the platform's picture recipes.
class NativeAd {
 public:
  std::string iconTexture;
  std::string adChoicesLogoTexture;
  std::string headlineText;
  std::string advertiserText;
  std::string bodyText;
  std::vector<std::string> imageTextures;  // may be empty
  std::string callToActionText;

  // The view that shows a part: the service counts impressions and clicks on it.
  enum class Part { Icon, AdChoices, Headline, Advertiser, Body, Image, CallToAction };
  bool Register(Part part, GameObject* view);
  // The parts registered so far, in order.
  std::vector<Part> Registered() const;

 private:
  std::vector<std::pair<Part, GameObject*>> m_Views;
};

struct NativeRequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

class NativeAdSdk {
 public:
  using Loaded = std::function<void(std::shared_ptr<NativeAd>)>;
  using Failed = std::function<void(const std::string& message)>;
  // The marker the service takes in a test-device list for its emulator.
  static constexpr const char* kEmulator = "EMULATOR";

  virtual ~NativeAdSdk() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void SetRequestConfiguration(const NativeRequestConfiguration& configuration) = 0;
  // One ad for the unit; exactly one of the callbacks runs, on any thread.
  virtual void LoadAd(const std::string& adUnitId, Loaded loaded, Failed failed) = 0;
};

}  // namespace engine::ads
