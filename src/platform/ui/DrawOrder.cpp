/*
 * Flattens a scene's active objects into one list: a walk notes parents before children with the
 * order they inherit, then a sort puts higher orders later.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {
const Canvas* OverridingCanvas(const GameObject& object) {
  const auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->enabled() && canvas->overrideSorting ? canvas : nullptr;
}
}  // namespace

// The returned list is a member that the next Collect overwrites.
const std::vector<GameObject*>& DrawOrder::Collect(const Scene& scene) {
  m_Entries.clear();
  for (GameObject* root : scene.roots()) Visit(root, 0);
  // Must be stable, so that equal orders keep the walk's sequence.
  std::stable_sort(m_Entries.begin(), m_Entries.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  m_Objects.clear();
  for (const Entry& e : m_Entries) m_Objects.push_back(e.object);
  return m_Objects;
}

void DrawOrder::Visit(GameObject* object, int order) {
  if (!object->activeSelf()) return;
  // Replaces the inherited order, never adds: 5 inside 10 is 5.
  if (const Canvas* canvas = OverridingCanvas(*object)) order = canvas->sortingOrder;
  m_Entries.push_back({order, object});
  for (GameObject* child : object->children()) Visit(child, order);
}

int DrawOrder::SortingOrderOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Canvas* canvas = OverridingCanvas(*o)) return canvas->sortingOrder;
  return 0;
}

}  // namespace engine
