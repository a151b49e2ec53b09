#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  m_Pressed = true;
  if (auto* image = dynamic_cast<Image*>(shownGraphic()); image && !pressedSprite.empty()) {
    m_ReleasedSprite = image->sprite;
    image->sprite = pressedSprite;
  }
  m_ReleasedScale = transform().localScale();
  transform().SetLocalScale(m_ReleasedScale * kPressedScale);
  onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) { Release(); }

// A button hidden mid-press gets no PointerUp: it lets go here, so the press effect is undone.
void Button::OnDisable() { Release(); }

void Button::Release() {
  if (!m_Pressed) return;
  m_Pressed = false;
  // A picture the game changed during the press stays as the game set it.
  auto* image = dynamic_cast<Image*>(shownGraphic());
  if (image && !pressedSprite.empty() && image->sprite == pressedSprite) image->sprite = m_ReleasedSprite;
  transform().SetLocalScale(m_ReleasedScale);
  onUp.Invoke();
}

}  // namespace engine
