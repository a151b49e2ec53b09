#pragma once
// Small null-safe steps shared by the screens around a game: labels, showing parts, scrolled
// lists, pop-ins.
#include <string>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
class Button;
class RectTransform;
}  // namespace engine
class SequenceManager;

class ScreenParts {
 public:
  static void SetLabel(engine::Text* label, const std::string& text);
  static void SetLabel(engine::Text* label, int value) { SetLabel(label, std::to_string(value)); }
  static void Show(engine::GameObject* object, bool on);
  static void SetInteractable(engine::Button* button, bool on);

  // A scrolled list of rows under `content`, `rowHeight` apart: it ends with its last shown row
  // (an empty list does not scroll) and `emptyTxt` shows while no row is shown.
  static void FitList(engine::GameObject* content, float rowHeight, engine::GameObject* emptyTxt);

  // A pop-in: size `rect` to `from` times `size`, then to `dip` times over 0.3 s and to 1.0 times
  // over 0.05 s, in a sequence registered with `sequences` that leaves it when it completes.
  static void PopIn(SequenceManager& sequences, engine::RectTransform* rect, engine::Vec2 size, float from,
                    float dip);
};
