/*
 * Turns the first touch of each frame into calls on UI handler interfaces. Process picks Press,
 * Move or Release from the touch phase; the three share m_Data, which Press fills and the others
 * read, so a move or release without a press before it is ignored. Receivers are found by walking
 * up from the object that Raycast hits, and are called through Execute. Because a handler may
 * destroy objects, Forget clears the remembered pointers and marks the running deliveries.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Scene.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"

namespace engine {
namespace {

template <class I>
bool Handles(const GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest ancestor that takes events of interface I.
template <class I>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (Handles<I>(*o)) return o;
  return nullptr;
}

}  // namespace

// Calls every enabled component of `object` that implements I. The receivers are gathered first,
// so a handler may add components or change the hierarchy; one that destroys the object ends
// the delivery.
template <class I, class Call>
void EventSystem::Execute(GameObject* object, Call call) {
  if (!object) return;
  std::vector<I*> receivers;
  for (const auto& c : object->components())
    if (auto* r = dynamic_cast<I*>(c.get()); r && c->isActiveAndEnabled()) receivers.push_back(r);
  // Kept as an index, not a reference: a handler may start a nested Execute, whose push can
  // reallocate the vector.
  const size_t depth = m_Delivering.size();
  m_Delivering.push_back({object, false});
  for (I* r : receivers) {
    call(*r);
    // Forget sets this flag when the object is destroyed; the remaining receivers would then be
    // dangling pointers.
    if (m_Delivering[depth].gone) break;
  }
  m_Delivering.pop_back();
}

void EventSystem::Process(Scene& scene) {
  const Input& input = scene.input();
  if (input.touchCount() == 0) {
    // The touch vanished without an Ended phase, so it is let go as canceled and cannot click.
    if (m_Pressed) Release(scene, true);
    m_OverUi = false;
    return;
  }
  const Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      // Press overwrites m_Data, so an unfinished press must get its PointerUp and EndDrag first.
      if (m_Pressed) Release(scene, true);
      Press(scene, touch);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!m_Pressed) break;
      UpdatePosition(scene, touch);
      Move();
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!m_Pressed) break;
      UpdatePosition(scene, touch);
      Release(scene, touch.phase == TouchPhase::Canceled);
      break;
  }
}

GameObject* EventSystem::Raycast(const Scene& scene, Vec2 canvas) {
  const auto& order = m_Order.Collect(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* object = *it;
    for (const auto& c : object->components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(c.get());
      if (!graphic || !graphic->enabled() || !graphic->raycastTarget) continue;
      if (RectContainsCanvasPoint(object->transform(), canvas) && !RectMask::IsClipped(*object, canvas))
        return object;
    }
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (object == m_Selected) return;
  GameObject* const old = m_Selected;
  // Stored before the handlers run, so one that asks for the selection sees the new object, and
  // selecting it again returns at once.
  m_Selected = object;
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::UpdatePosition(const Scene& scene, const Touch& touch) {
  const Vec2 canvas = scene.ScreenToCanvas(touch.position);
  // Both deltas need the old positions, so they come first: from (100, 200) to (104, 197) the
  // delta is (4, -3).
  m_Data.delta = touch.position - m_Data.position;
  m_Data.canvasDelta = canvas - m_Data.canvasPosition;
  m_Data.position = touch.position;
  m_Data.canvasPosition = canvas;
}

void EventSystem::Press(Scene& scene, const Touch& touch) {
  m_Data = PointerEventData{};
  m_Data.position = m_Data.pressPosition = touch.position;
  m_Data.canvasPosition = m_Data.pressCanvasPosition = scene.ScreenToCanvas(touch.position);
  m_Data.pressTime = scene.clock().time();
  GameObject* const hit = Raycast(scene, m_Data.canvasPosition);
  m_Data.pointerCurrentRaycast = m_Data.rawPointerPress = hit;
  m_Pressed = true;
  m_OverUi = hit != nullptr;

  // A hit on a child of the selected object can keep the selection, because the search walks up to
  // it; a hit on nothing finds null and deselects.
  if (m_Selected && FindHandler<ISelectHandler>(hit) != m_Selected) SetSelectedGameObject(nullptr);
  GameObject* const down = FindHandler<IPointerDownHandler>(hit);
  // A child that takes only PointerDown holds the press itself, so a click handler on its parent
  // gets no click from it.
  m_Data.pointerPress = down ? down : FindHandler<IPointerClickHandler>(hit);
  m_Data.pointerDrag = FindHandler<IDragHandler>(hit);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(m_Data); });
  Execute<IInitializePotentialDragHandler>(
      m_Data.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_Data); });
}

void EventSystem::Move() {
  // With the default threshold of 10, a move from (0, 0) to (6, 8) is exactly 10 pixels and begins
  // the drag.
  if (m_Data.pointerDrag && !m_Data.dragging &&
      Distance(m_Data.position, m_Data.pressPosition) >= dragThreshold) {
    m_Data.dragging = true;
    Execute<IBeginDragHandler>(m_Data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(m_Data); });
    // Another object took the drag over: the pressed one is let go and will not click.
    if (m_Data.pointerPress && m_Data.pointerPress != m_Data.pointerDrag) {
      GameObject* const released = m_Data.pointerPress;
      m_Data.pointerPress = nullptr;
      Execute<IPointerUpHandler>(released, [&](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
    }
  }
  // pointerDrag is read again here: if OnBeginDrag destroyed the object it is null and Execute
  // does nothing.
  if (m_Data.dragging && !(m_Data.delta == Vec2{}))
    Execute<IDragHandler>(m_Data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(m_Data); });
}

void EventSystem::Release(Scene& scene, bool canceled) {
  if (m_Data.dragging && !(m_Data.delta == Vec2{}))
    Execute<IDragHandler>(m_Data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(m_Data); });
  Execute<IPointerUpHandler>(m_Data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(m_Data); });
  GameObject* const pressed = m_Data.pointerPress;  // gone when the handler destroyed it
  m_Data.pointerCurrentRaycast = Raycast(scene, m_Data.canvasPosition);
  // The release need not hit the same graphic, only one whose nearest click handler is the pressed
  // object; a drag by that same object still clicks.
  if (!canceled && pressed && FindHandler<IPointerClickHandler>(m_Data.pointerCurrentRaycast) == pressed)
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(m_Data); });
  if (m_Data.dragging && m_Data.pointerDrag)
    Execute<IEndDragHandler>(m_Data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(m_Data); });
  // Reset only now, since the handlers above read m_Data through a reference.
  m_Pressed = false;
  m_Data.pointerPress = m_Data.pointerDrag = nullptr;
  m_Data.dragging = false;
}

void EventSystem::Forget(const GameObject* object) {
  GameObject** const remembered[] = {&m_Data.pointerPress, &m_Data.pointerDrag, &m_Data.rawPointerPress,
                                     &m_Data.pointerCurrentRaycast, &m_Selected};
  for (GameObject** slot : remembered)
    if (*slot == object) *slot = nullptr;
  for (Delivery& d : m_Delivering)
    if (d.object == object) d.gone = true;
}

bool EventSystem::WantsTextInput() const {
  const auto* field = m_Selected ? m_Selected->GetComponent<InputField>() : nullptr;
  return field && field->isFocused();
}

}  // namespace engine
