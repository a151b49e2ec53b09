/*
 * Ties buttons to readable handler names so that they can be looked up and their clicks counted.
 * BindButton connects the action and then calls NameControl, which keeps the name, argument and
 * click count in a BoundHandler on the same object; FindControls searches the scene for these.
 */
#include "app/Controls.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"

namespace app {

engine::Button* NameControl(engine::GameObject* control, const std::string& handler, std::optional<int> arg) {
  auto* button = control ? control->GetComponent<engine::Button>() : nullptr;
  if (!button) return nullptr;
  auto* bound = control->GetComponent<BoundHandler>();
  // The counter is connected only when the BoundHandler is first made, so naming a control again
  // does not count its clicks twice.
  if (!bound) {
    bound = control->AddComponent<BoundHandler>();
    button->onClick.AddListener([bound] { ++bound->clicks; });
  }
  bound->handler = handler;
  bound->arg = arg;
  return button;
}

engine::Button* BindButton(engine::GameObject* control, const std::string& handler, std::function<void()> action,
                           std::optional<int> arg) {
  if (!control) return nullptr;
  auto* button = control->GetComponent<engine::Button>();
  if (!button) button = control->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(action));
  return NameControl(control, handler, arg);
}

std::vector<engine::Button*> FindControls(const engine::Scene& scene, const std::string& handler,
                                          std::optional<int> arg) {
  std::vector<engine::Button*> found;
  for (const engine::GameObject* root : scene.roots())
    for (BoundHandler* bound : root->GetComponentsInChildren<BoundHandler>(true)) {
      // Without arg any argument matches; with arg 2, a control bound with 3 or with none is left
      // out.
      if (bound->handler != handler || (arg && bound->arg != arg)) continue;
      if (auto* button = bound->gameObject()->GetComponent<engine::Button>()) found.push_back(button);
    }
  return found;
}

}  // namespace app
