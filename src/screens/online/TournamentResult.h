#pragma once
// The round result ("TournamentResult"), opened by the game controller 0.5 s after a tournament
// round ended: the crown pops in, the round's label names the round played and the round's score
// counts up from 0 over kCountUpSeconds. Below it a note says why the round does not count (a
// practice round, no connection, the tournament ended during it, ...) as soon as the backend
// manager knows: the server's verdict may come after the screen opened. Ok goes back to the
// lobby, initialising it again (which reads the leaderboard anew), and shows an interstitial
// when the game controller allows one.
#include <optional>
#include <string>

#include "online/TournamentSession.h"
#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "platform/tween/Tween.h"
#include "screens/ScreenInit.h"
#include "screens/online/OnlineScreenLinks.h"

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
  TmpLocalization* noteTmp = nullptr;  // the round's outcome, when it does not count (else hidden)
  engine::RectTransform* crownRectTran = nullptr;
  engine::Vec2 crownSize{288, 198};

  ~TournamentResult() override;
  // Handed by the scene builder once the screens are built; from then on the note follows the
  // session's outcome of the last round.
  void Wire(const OnlineScreenLinks& links);

  // Reads the game's score and round: call it before the game is cleared.
  void Init() override;
  void Ok();
  // The note as the round's outcome stands.
  void ShowNote();
  // The localisation key the note shows ("" while hidden).
  const std::string& NoteKey() const { return m_NoteKey; }

  // The score the count-up ends on.
  int CountTarget() const { return m_Target; }

 private:
  engine::TweenPtr m_CountTween;
  int m_CountValue = 0;
  int m_Target = 0;
  std::string m_NoteKey;
  std::optional<OnlineScreenLinks> m_Links;
  TournamentSession::Following m_Following;
};
