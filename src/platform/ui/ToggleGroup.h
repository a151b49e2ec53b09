#pragma once
// Keeps at most one of its toggles on; without allowSwitchOff, exactly one once it has started
// (the first registered toggle is switched on when none is).
#include <vector>

#include "platform/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;
  bool allowSwitchOff = false;

  const std::vector<Toggle*>& toggles() const { return m_Toggles; }
  // The toggles that are on, in registration order.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  bool AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }
  // Switches every toggle off (with notification), even without allowSwitchOff.
  void SetAllTogglesOff();

  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // `on` was switched on: the others go off.
  void NotifyToggleOn(Toggle* on, bool notify);
  void EnsureValidState();
  std::vector<Toggle*> m_Toggles;
  bool m_ClearingAll = false;
};

}  // namespace engine
