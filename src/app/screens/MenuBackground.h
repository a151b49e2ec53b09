#pragma once
// The title behind a pop-up that the title closed for (settings, quit, login, records,
// leaderboard, daily bonus, notice): opened with no screen under it, the pop-up lies over the
// title's likeness, dimmed, as the pop-ups that keep the title open do, instead of over the board
// left from the last game. Opened over a game or the result, the background stays off and the
// game shows dimmed behind.
#include <functional>
#include <optional>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class UIManager;

namespace app {

class MenuBackground : public engine::Component {
 public:
  engine::GameObject* picture = nullptr;  // the title's likeness beneath the screen's dim
  // The stack the screen joins: handed by the screen table once every screen is built.
  void Wire(const UIManager& stack) { m_Stack.emplace(stack); }
  void OnEnable() override;

 private:
  std::optional<std::reference_wrapper<const UIManager>> m_Stack;
};

namespace kit {
// Puts a MenuBackground on `screen`: call it before the screen's backdrop is made, so the
// picture lies beneath the dim.
void AddMenuBackground(engine::GameObject* screen);
}  // namespace kit

}  // namespace app
