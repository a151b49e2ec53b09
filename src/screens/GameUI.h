#pragma once
// The in-game display, for now only the plain labels of score, best score and coins; the HUD's
// groups, count-ups and overlays come with their own screen.
#include "platform/Component.h"

namespace engine {
class Text;
}

class GameUI : public engine::Component {
 public:
  static inline GameUI* Instance = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::Text* bestScoreTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* timerTxt = nullptr;

  void Awake() override;
  void OnDestroy() override;
  ~GameUI() override;

  // Shows the current score, best score and coins.
  void Init();
  // The score changed from `previous`; `best` when it has passed the stored best.
  void ScoreUpdate(int previous, bool best);
  void CoinTxtUpdate();
  void timerTxtUpdate(float seconds);
  void CoinItemReset();
  // The round clock is shown in TOURNAMENT only.
  void ShowTimer(bool shown);
};
