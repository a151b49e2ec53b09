#pragma once
// The round result ("TournamentResult"), opened by the game controller 0.5 s after a tournament
// round ended: the crown pops in, the round's label names the round played and the round's score
// counts up from 0 over kCountUpSeconds. Ok goes back to the lobby, initialising it again (which
// reads the leaderboard anew), and shows an interstitial when the game controller allows one.
#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "platform/tween/Tween.h"
#include "screens/ScreenInit.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class TmpLocalization;

class TournamentResult : public engine::SingleInstance<TournamentResult>, public ScreenInit {
 public:
  static constexpr float kCountUpSeconds = 1.019f;

  // Set in the scene.
  TmpLocalization* roundTmp = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::RectTransform* crownRectTran = nullptr;
  engine::Vec2 crownSize{288, 198};

  ~TournamentResult() override;

  // Reads the game's score and round: call it before the game is cleared.
  void Init() override;
  void Ok();

  // The score the count-up ends on.
  int CountTarget() const { return m_Target; }

 private:
  engine::TweenPtr m_CountTween;
  int m_CountValue = 0;
  int m_Target = 0;
};
