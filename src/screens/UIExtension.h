#pragma once
// Opening and closing a screen while keeping UIManager's list in step. Every screen is opened
// and closed through these two, so the list always names exactly the open screens.
namespace engine {
class GameObject;
}

class UIExtension {
 public:
  // Switches `target` on, draws it above its siblings and pushes its name.
  static void ActivateUI(engine::GameObject* target);
  // Switches `target` off and pops its name (a name not on the list is left alone).
  static void DeactivateUI(engine::GameObject* target);
};
