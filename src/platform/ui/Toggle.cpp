/*
 * Flips a value in step with its group: the value and graphic change first, then the group turns
 * the others off, then this toggle's listeners run.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == m_Group) return;
  if (m_Group) m_Group->Unregister(this);
  m_Group = group;
  if (m_Group) m_Group->Register(this);
  // A toggle that joins while on wins over the one already on, without notification.
  if (m_Group && m_IsOn) m_Group->NotifyToggleOn(this, false);
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
  if (on == m_IsOn) return;
  // m_ClearingAll lifts the refusal while the group itself switches toggles off.
  if (!on && m_Group && !m_Group->allowSwitchOff && !m_Group->m_ClearingAll) return;
  m_IsOn = on;
  ShowGraphic();
  if (on && m_Group) m_Group->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetEnabled(m_IsOn);
}

}  // namespace engine
