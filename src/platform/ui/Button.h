#pragma once
// A push button: onClick runs when a touch that pressed the button is released over it.
// onDown and onUp frame the press (press effects hang on them); onUp follows every onDown, also
// when a scroll view takes the drag over or the button is hidden mid-press. While held the
// button is drawn at kPressedScale of its size, so a finger sees the press at once.
#include <string>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace engine {

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Signal<> onClick;
  Signal<> onDown;
  Signal<> onUp;
  static constexpr float kPressedScale = 0.94f;

  // A click as a touch would give it (the simulator and tests): nothing unless interactable,
  // enabled and active.
  void Click();
  bool pressed() const { return m_Pressed; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override { Click(); }
  void OnDisable() override;

 private:
  void Release();
  bool m_Pressed = false;
  std::string m_ReleasedSprite;
  Vec2 m_ReleasedScale{1, 1};
};

}  // namespace engine
