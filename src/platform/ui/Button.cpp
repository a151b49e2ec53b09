#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  m_Pressed = true;
  onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
  if (!m_Pressed) return;
  m_Pressed = false;
  onUp.Invoke();
}

// A button hidden mid-press gets no PointerUp: it lets go here, so the press effect is undone.
void Button::OnDisable() {
  if (!m_Pressed) return;
  m_Pressed = false;
  onUp.Invoke();
}

}  // namespace engine
