/*
 * Keeps a list of callbacks by event type and runs the matching ones, in list order, when that
 * event arrives.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/GameObject.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, Callback callback) {
  triggers.push_back({type, std::move(callback)});
}

EventTrigger& EventTrigger::On(GameObject& object) {
  if (auto* existing = object.GetComponent<EventTrigger>()) return *existing;
  return *object.AddComponent<EventTrigger>();
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& data) {
  // Copied first, since a callback may change triggers and invalidate the loop's iterators.
  std::vector<Callback> due;
  for (const Entry& e : triggers)
    if (e.eventID == type && e.callback) due.push_back(e.callback);
  for (const Callback& fn : due) fn(data);
}

}  // namespace engine
