#pragma once
// Routes the one touch to the UI. The scene calls Process each frame right after the input of the
// frame is read and before any component's Update, so a component's Update already sees this
// frame's IsPointerOverGameObject and the handlers' effects.
//
// Per touch:
//   Began      hit-test the receiving graphics (top first, see DrawOrder); PointerDown to the
//              handler on the hit object or its nearest ancestor; that object (or else the click
//              handler's) takes the press; the nearest drag handler gets InitializePotentialDrag.
//              A press outside the selected object deselects it.
//   Moved      past dragThreshold pixels from the press: BeginDrag, and when the drag handler is
//              another object than the one pressed, that one gets PointerUp and will not click.
//              While dragging, Drag on every move.
//   Ended      a last Drag for the final move; PointerUp to the pressed object; PointerClick when
//              the release is over the same object; EndDrag.
//   Canceled   as Ended, without the click.
// Handlers run only on enabled components of objects active in the hierarchy; a handler that
// destroys its object ends the delivery to that object, and the touch lets go of it.
#include <vector>

#include "platform/Math.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Scene;
struct Touch;

class EventSystem {
 public:
  void Process(Scene& scene);

  // True from the frame a touch begins over a receiving graphic until the frame it ends
  // (inclusive); false while there is no touch.
  bool IsPointerOverGameObject() const { return m_OverUi; }
  // The top receiving graphic's object at a canvas point, or nullptr.
  GameObject* Raycast(const Scene& scene, Vec2 canvas);

  // The selected object (the focused text input); selecting another deselects the old one.
  GameObject* currentSelectedGameObject() const { return m_Selected; }
  void SetSelectedGameObject(GameObject* object);

  // The scene tells of every object it destroys, so no handler call reaches a destroyed one.
  void Forget(const GameObject* object);
  // True while a text input has the focus: the front end shows the platform's text entry.
  bool WantsTextInput() const;

  // Screen pixels the touch must move from its press before a drag begins.
  float dragThreshold = 10;

 private:
  void Press(Scene& scene, const Touch& touch);
  void Move();
  void Release(Scene& scene, bool canceled);
  void UpdatePosition(const Scene& scene, const Touch& touch);

  template <class I, class Call>
  void Execute(GameObject* object, Call call);

  DrawOrder m_Order;
  PointerEventData m_Data;
  bool m_Pressed = false;
  bool m_OverUi = false;
  GameObject* m_Selected = nullptr;
  // The objects whose handlers are being called (a handler may select another object, whose
  // handlers then run inside), each with whether it has been destroyed meanwhile.
  struct Delivery {
    const GameObject* object;
    bool gone;
  };
  std::vector<Delivery> m_Delivering;
};

}  // namespace engine
