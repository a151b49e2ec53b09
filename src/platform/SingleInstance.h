#pragma once
// The base of a component the scene carries once: `T::Instance` points at it from just before
// its Awake until its OnDestroy has run, and the scene's registry lists it as `T`, so
// `scene().Get<T>()` reaches it.
//
// `Provides...` are interfaces a lower folder owns and `T` implements (the backend's side of the
// push-notice setting, say): `T` derives from them through this base, and the registry lists it
// under each of them as well.
//
// A second live `T` (two scenes alive at once, or one scene that adds it twice) is a wiring
// fault: it is logged and stops the program.
//
//   class PauseUI : public engine::SingleInstance<PauseUI> { ... };
//   class BackendManager : public engine::SingleInstance<BackendManager, PushTag> { ... };
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/Scene.h"

namespace engine {

template <class T, class... Provides>
class SingleInstance : public Component, public Provides... {
 public:
  static inline T* Instance = nullptr;

 protected:
  ~SingleInstance() override {
    if (m_Claimed) Instance = nullptr;
  }

 private:
  void ClaimInstance() final {
    if (Instance && Instance != Self()) Registry::Fault("a second live " + Registry::Name<T>());
    Instance = Self();
    m_Claimed = true;
    Registry& registry = scene().registry();
    registry.template Provide<T>(*Self());
    (registry.template Provide<Provides>(static_cast<Provides&>(*Self())), ...);
  }
  void ReleaseInstance() final {
    if (!m_Claimed) return;
    Registry& registry = scene().registry();
    registry.template Withdraw<T>(*Self());
    (registry.template Withdraw<Provides>(static_cast<Provides&>(*Self())), ...);
    Instance = nullptr;
    m_Claimed = false;
  }
  T* Self() { return static_cast<T*>(this); }
  bool m_Claimed = false;
};

}  // namespace engine
