#pragma once
// One place in the interface that carries a native ad: the views that show its parts (any may
// be absent in a place), the panel that holds them, and the house panels shown while no ad has
// arrived. The service's loaded callback, which may run on another thread, writes only `adNative`
// and then `nativeLoaded`; the views are touched on the main thread alone.
#include <atomic>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
namespace ads {
class NativeAd;
}
}  // namespace engine

struct NativeUnit {
  std::atomic<bool> nativeLoaded{false};
  std::shared_ptr<engine::ads::NativeAd> adNative;
  engine::GameObject* adNativePanel = nullptr;
  engine::Image* adIcon = nullptr;
  engine::Image* adChoices = nullptr;
  engine::Text* adHeadline = nullptr;
  engine::Text* adAdvertiser = nullptr;
  engine::Text* adBody = nullptr;
  engine::Image* adImage = nullptr;
  engine::Text* adCallToAction = nullptr;
  engine::GameObject* backPanel1 = nullptr;
  engine::GameObject* backPanel2 = nullptr;
};
