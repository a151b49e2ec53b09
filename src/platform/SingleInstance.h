#pragma once
// The base of a component the scene carries once: `T::Instance` points at it from just before
// its Awake until its OnDestroy has run, and the scene's registry lists it as `T`, so
// `scene().Get<T>()` reaches it.
//
// A second live `T` (two scenes alive at once, or one scene that adds it twice) is a wiring
// fault: it is logged and stops the program.
//
//   class PauseUI : public engine::SingleInstance<PauseUI> { ... };
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/Scene.h"

namespace engine {

template <class T>
class SingleInstance : public Component {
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
    scene().registry().template Provide<T>(*Self());
  }
  void ReleaseInstance() final {
    if (!m_Claimed) return;
    scene().registry().template Withdraw<T>(*Self());
    Instance = nullptr;
    m_Claimed = false;
  }
  T* Self() { return static_cast<T*>(this); }
  bool m_Claimed = false;
};

}  // namespace engine
