/*
 * Holds toggles in registration order and turns the others off when one comes on. Calls run both
 * ways: a toggle's Set reports here, and the group answers by calling Set on the others with
 * m_ClearingAll raised, so that they accept going off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
  // A toggle that outlives the group would otherwise call Unregister on it from its destructor.
  for (Toggle* t : m_Toggles) t->m_Group = nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : m_Toggles)
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : m_Toggles)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool was = m_ClearingAll;
  m_ClearingAll = true;
  // Iterates a copy, since listeners run inside the loop and may register or unregister toggles.
  const std::vector<Toggle*> toggles = m_Toggles;
  for (Toggle* t : toggles) t->SetIsOn(false);
  m_ClearingAll = was;
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(m_Toggles.begin(), m_Toggles.end(), t) == m_Toggles.end()) m_Toggles.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  m_Toggles.erase(std::remove(m_Toggles.begin(), m_Toggles.end(), t), m_Toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Switching the others off is always allowed: one stays on.
  const bool was = m_ClearingAll;
  m_ClearingAll = true;
  const std::vector<Toggle*> toggles = m_Toggles;
  for (Toggle* t : toggles)
    if (t != on) t->Set(false, notify);
  // Restores the earlier value instead of false, because this call may be nested in
  // SetAllTogglesOff through a listener.
  m_ClearingAll = was;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) m_Toggles.front()->SetIsOn(true);
}

}  // namespace engine
