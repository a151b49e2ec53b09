/*
 * Edits a UTF-8 string while focused and mirrors it to a label and a placeholder. Focus goes
 * through the event system: ActivateInputField selects the object, OnSelect then sets m_Focused,
 * and OnDeselect clears it and reports the end of the edit. Update feeds typed input to Type and
 * Backspace, which cut only between code points.
 */
#include "platform/ui/InputField.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (const char c : s)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string Utf8Prefix(const std::string& s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // This is the lead byte of the first code point too many: with two three-byte syllables and
    // count 1, it cuts at index 3.
    if (seen == count) return s.substr(0, i);
    ++seen;
  }
  return s;
}

void InputField::SetText(const std::string& utf8) {
  m_Text = characterLimit > 0 ? Utf8Prefix(utf8, static_cast<size_t>(characterLimit)) : utf8;
  Show();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  scene().events().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!m_Focused) return;
  // Deselecting normally runs OnDeselect already; the direct call below then finds m_Focused
  // false, so onEndEdit runs once.
  if (scene().events().currentSelectedGameObject() == gameObject())
    scene().events().SetSelectedGameObject(nullptr);
  // A disabled field is not told by the event system; it ends its edit here.
  OnDeselect();
}

void InputField::OnSelect() { m_Focused = IsInteractable(); }

void InputField::OnDeselect() {
  if (!m_Focused) return;
  m_Focused = false;
  onEndEdit.Invoke(m_Text);
}

// Typed text arrives in order with '\b' for Backspace and '\n' for Enter (see Input).
void InputField::Update() {
  if (!m_Focused) return;
  const std::string& typed = scene().input().inputString();
  std::string run;
  const std::string before = m_Text;
  for (const char c : typed) {
    if (c != '\b' && c != '\n') {
      run += c;
      continue;
    }
    // Pending text goes in before the key acts, so "ab", Backspace, "c" leaves "ac".
    Type(run);
    run.clear();
    if (c == '\b') Backspace();
    if (c == '\n') {
      // Listeners get the final value before onEndEdit; input after Enter in the same frame is
      // dropped.
      if (m_Text != before) onValueChanged.Invoke(m_Text);
      DeactivateInputField();
      return;
    }
  }
  Type(run);
  if (m_Text != before) onValueChanged.Invoke(m_Text);
}

// Appends what fits under the limit; control characters (tabs, stray escapes) are dropped.
void InputField::Type(const std::string& utf8) {
  if (utf8.empty()) return;
  std::string clean;
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (characterLimit > 0) {
    const size_t used = Utf8Length(m_Text);
    const size_t limit = static_cast<size_t>(characterLimit);
    // The text can exceed a limit lowered later; with 7 used of 5 the unsigned subtraction would
    // wrap, so room is 0.
    const size_t room = used < limit ? limit - used : 0;
    clean = Utf8Prefix(clean, room);
  }
  m_Text += clean;
  Show();
}

void InputField::Backspace() {
  if (m_Text.empty()) return;
  size_t cut = m_Text.size() - 1;
  while (cut > 0 && IsContinuation(static_cast<unsigned char>(m_Text[cut]))) --cut;
  m_Text.erase(cut);
  Show();
}

void InputField::Show() {
  if (textComponent) textComponent->text = m_Text;
  if (placeholder) placeholder->SetEnabled(m_Text.empty());
}

}  // namespace engine
