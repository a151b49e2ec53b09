#pragma once
// A one-line text input. A click on it takes the focus (it becomes the event system's selected
// object); while focused it takes the text the front end delivers through Input::TextInput and
// the Backspace and Enter keys. Enter, or a touch anywhere else, ends the edit: onEndEdit runs
// with the text. The front end shows the platform's text entry (IME, on-screen keyboard) while
// `isFocused()` of any field holds.
#include <string>

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
 public:
  // The label that shows the text, and the hint shown while the text is empty (both optional).
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  // The most characters (Unicode code points, so a Korean syllable counts one) the text may
  // hold; 0 is no limit.
  int characterLimit = 0;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return m_Text; }
  // Sets the text (cut to characterLimit) without running onValueChanged.
  void SetText(const std::string& utf8);
  bool isFocused() const { return m_Focused; }
  // Takes or gives up the focus as a click or a touch elsewhere would.
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData& data) override { ActivateInputField(); }
  void OnSelect() override;
  void OnDeselect() override;
  void Start() override { Show(); }
  void Update() override;
  void OnDisable() override { DeactivateInputField(); }

 private:
  void Type(const std::string& utf8);
  void Backspace();
  void Show();
  std::string m_Text;
  bool m_Focused = false;
};

// The number of code points in well-formed UTF-8 (a stray byte counts one).
size_t Utf8Length(const std::string& s);
// The first `count` code points of `s`.
std::string Utf8Prefix(const std::string& s, size_t count);

}  // namespace engine
