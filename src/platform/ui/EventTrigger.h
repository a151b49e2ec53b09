#pragma once
// A list of plain touch handlers on an object, for code that installs its own at run time (the
// items arm each block's picture with a pointer-down handler). It takes pointer down, up and
// click only, so it never takes a drag away from a scroll view above it.
//
//   EventTrigger::On(*image->gameObject()).AddListener(EventTriggerType::PointerDown, fn);
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

class GameObject;

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;
  struct Entry {
    EventTriggerType eventID;
    Callback callback;
  };
  // In the order added. A handler may replace the list while it runs: the handlers of the event
  // being delivered are the ones the list held when it began.
  std::vector<Entry> triggers;

  void AddListener(EventTriggerType type, Callback callback);
  void RemoveAllListeners() { triggers.clear(); }
  // The object's trigger, added when it has none.
  static EventTrigger& On(GameObject& object);

  void OnPointerDown(const PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
  void OnPointerUp(const PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
  void OnPointerClick(const PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }

 private:
  void Fire(EventTriggerType type, const PointerEventData& data);
};

}  // namespace engine
