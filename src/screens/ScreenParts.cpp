/*
 * Gives screens helpers that skip a part the scene did not set. PopIn returns on a null rect
 * before creating its sequence, so nothing is left registered.
 */
#include "screens/ScreenParts.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/UIExtension.h"
#include "services/SequenceManager.h"

void ScreenParts::SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ScreenParts::Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

void ScreenParts::SetInteractable(engine::Button* button, bool on) {
  if (button) button->interactable = on;
}

void ScreenParts::PopIn(SequenceManager& sequences, engine::RectTransform* rect, engine::Vec2 size, float from,
                        float dip) {
  if (!rect) return;
  // For a 288 x 198 size with from 2.0 and dip 0.9, it starts at 576 x 396, shrinks to 259.2 x
  // 178.2 and settles at 288 x 198.
  rect->SetSizeDelta(size * from);
  engine::SequencePtr seq = sequences.CreateSequence();
  seq->Append(engine::DOSizeDelta(*rect, size * dip, 0.3f))->Append(engine::DOSizeDelta(*rect, size, 0.05f));
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->OnComplete([weak, &sequences] {
    if (auto done = weak.lock()) sequences.DeleteSequence(done);
  });
}

void ScreenParts::FitList(engine::GameObject* content, float rowHeight, engine::GameObject* emptyTxt) {
  // Holds an index, not a count, so hidden rows before the last shown one keep their space: rows 0
  // and 2 shown at height 100 give 300. With none shown, -1 gives height 0.
  int last = -1;
  if (content) {
    const std::vector<engine::GameObject*>& rows = content->children();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->activeSelf()) last = static_cast<int>(i);
  }
  Show(emptyTxt, last < 0);
  if (!content) return;
  engine::RectTransform& list = content->transform();
  list.SetSizeDelta({list.sizeDelta().x, rowHeight * static_cast<float>(last + 1)});
}
