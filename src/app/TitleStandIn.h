#pragma once
// A plain title screen ("TitleUI") until the real one is in the build: best score and coins, and
// a Play button that starts a NORMAL game.
#include "platform/Component.h"

namespace engine {
class Text;
}

namespace app {

class TitleStandIn : public engine::Component {
 public:
  static inline TitleStandIn* Instance = nullptr;

  engine::Text* bestScoreTxt = nullptr;
  engine::Text* coinTxt = nullptr;

  ~TitleStandIn() override;
  void Awake() override;
  void OnDestroy() override;

  // Refreshes the labels; called whenever the game's logic (re)opens the title screen.
  void Init();
  // Closes the title screen and starts a NORMAL game.
  void Play();
};

}  // namespace app
