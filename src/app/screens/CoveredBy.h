#pragma once
// A pop-up that another pop-up may be stacked on (the lobby's first visit opens the avatar
// screen and the help over it): while that one is open, this one's backdrop and panel step out
// of sight, so the player sees one pop-up at a time over the screen beneath, and they come back
// as it closes. Only the pictures go: the screen stays open, on the stack, as it was.
#include <vector>

#include "platform/Component.h"
#include "screens/ScreenId.h"

namespace engine {
class GameObject;
}

namespace app {

class CoveredBy : public engine::Component {
 public:
  ScreenId above = ScreenId::Help;
  std::vector<engine::GameObject*> parts;  // the screen's "Dim" and "Panel"
  void Update() override;
};

}  // namespace app
