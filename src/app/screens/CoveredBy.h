#pragma once
// A pop-up that another pop-up may be stacked on (the lobby's first visit opens the avatar
// screen and the help over it): while that one is open, this one's backdrop and panel step out
// of sight, so the player sees one pop-up at a time over the screen beneath, and they come back
// as it closes. Only the pictures go: the screen stays open, on the stack, as it was.
#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "screens/ScreenId.h"

namespace engine {
class GameObject;
}
class UIManager;

namespace app {

class CoveredBy : public engine::Component {
 public:
  ScreenId above = ScreenId::Help;
  std::vector<engine::GameObject*> parts;  // the screen's "Dim" and "Panel"
  // The stack that holds `above`: handed by the screen table once every screen is built.
  void Wire(const UIManager& stack) { m_Stack.emplace(stack); }
  void Update() override;

 private:
  std::optional<std::reference_wrapper<const UIManager>> m_Stack;
};

}  // namespace app
