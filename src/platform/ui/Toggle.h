#pragma once
// An on/off switch. A click flips it; in a group, switching one on switches the others off, and
// the group may refuse to switch its last one off. `graphic` (the check mark) is enabled exactly
// while the toggle is on.
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;
  Graphic* graphic = nullptr;
  Signal<bool> onValueChanged;

  bool isOn() const { return m_IsOn; }
  // Sets the value; onValueChanged runs when it changed. Switching on switches the group's others
  // off; switching off is refused when it would leave a group that does not allow it with none.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return m_Group; }
  // Joins `group` (nullptr: none), leaving the old one.
  void SetGroup(ToggleGroup* group);

  // A click as a touch would give it: nothing unless interactable, enabled and active.
  void Click();
  void OnPointerClick(const PointerEventData& data) override { Click(); }
  void Start() override { ShowGraphic(); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool m_IsOn = false;
  ToggleGroup* m_Group = nullptr;
};

}  // namespace engine
