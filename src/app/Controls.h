#pragma once
// The handler a control of the scene is bound to, by screen class and handler name
// ("TitleUI.Play", "ItemShopUI.PurchaseHammer" with its argument). The scene binds every button
// through BindButton, so a tool or test can find a control by the handler it runs and operate it
// as a finger would.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class BoundHandler : public engine::Component {
 public:
  std::string handler;
  std::optional<int> arg;
  // Clicks the control has taken, so a tool can tell a tap that reached it from one that a
  // control drawn over it took.
  int clicks = 0;
};

// Adds a Button to `control` if it has none, connects `action` to its click and names the
// handler on the control. Returns the button (nullptr for a null control).
engine::Button* BindButton(engine::GameObject* control, const std::string& handler, std::function<void()> action,
                           std::optional<int> arg = std::nullopt);

// Names the handler an existing button of `control` is already bound to (screens built with
// their own click bindings). Returns the button, or nullptr when `control` has none.
engine::Button* NameControl(engine::GameObject* control, const std::string& handler,
                            std::optional<int> arg = std::nullopt);

// The controls bound to `handler` (with `arg` when given), active or not, in scene order.
std::vector<engine::Button*> FindControls(const engine::Scene& scene, const std::string& handler,
                                          std::optional<int> arg = std::nullopt);

}  // namespace app
