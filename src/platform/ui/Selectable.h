#pragma once
// The base of the controls a touch can operate (button, toggle, text input).
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
 public:
  // A control that is not interactable takes no touches and ignores Click.
  bool interactable = true;
  // The picture that shows the control (the front end may tint it while not interactable);
  // nullptr: the object's own graphic.
  Graphic* targetGraphic = nullptr;
  // When set and the target graphic is an Image, the image shows this sprite while pressed.
  std::string pressedSprite;
  // Interactable, enabled and on an object active in the hierarchy.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  Graphic* shownGraphic() const { return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>(); }
};

}  // namespace engine
