#pragma once
// The title's background behind a pop-up that the title closed for (settings, quit, login,
// records, leaderboard): opened with no screen under it, the pop-up lies on the menu's own
// backdrop instead of the board left from the last game. Opened over a game or the result, the
// background stays off and the game shows dimmed behind.
#include "platform/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace app {

class MenuBackground : public engine::Component {
 public:
  engine::Image* picture = nullptr;  // the full-screen "bg" beneath the screen's dim
  void OnEnable() override;
};

namespace kit {
// Puts a MenuBackground on `screen`: call it before the screen's backdrop is made, so the
// picture lies beneath the dim.
void AddMenuBackground(engine::GameObject* screen);
}  // namespace kit

}  // namespace app
