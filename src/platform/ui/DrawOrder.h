#pragma once
// The order in which the front end draws the scene and the event system hit-tests it (backwards).
//
// Hierarchy order, depth first, a parent before its children and a later sibling over the earlier
// ones; but an object under a Canvas with overrideSorting takes that canvas's sortingOrder, and a
// higher order draws over every lower one whatever the hierarchy says (equal orders keep hierarchy
// order). Objects under no such canvas have order 0. Only objects active in the hierarchy count.
#include <vector>

namespace engine {

class GameObject;
class Scene;

class DrawOrder {
 public:
  // The active objects, bottom first. The list stays valid until the next Collect.
  const std::vector<GameObject*>& Collect(const Scene& scene);
  // The sorting order that applies to this object (its nearest overriding canvas, or 0).
  static int SortingOrderOf(const GameObject& object);

 private:
  struct Entry {
    int order;
    GameObject* object;
  };
  void Visit(GameObject* object, int order);
  std::vector<Entry> m_Entries;
  std::vector<GameObject*> m_Objects;
};

}  // namespace engine
