#pragma once
// The counters of a turn, from the shot to the settling: the block fired, the merge steps since
// the last settled turn (`combo`) and the block of the latest one after the first (`comboTran`,
// where the combo text shows), and whether a block started rising in the current settling pass
// (`stateFlag`). Also the record of settled turns that vorrel-sim and the tests read.
//
// A turn: Fired, then one Merged per merge step (risers' merges included), Settling before each
// settling pass and BlockRises for each riser, and Settle once the board rests with no riser.
#include <vector>

namespace engine {
class RectTransform;
}
class Hexagon;

class TurnFlow {
 public:
  // What a settled turn did.
  struct Settled {
    int combo = 0;
    engine::RectTransform* comboTran = nullptr;
    Hexagon* fired = nullptr;
  };

  void Fired(Hexagon* block) { m_LastHexagon = block; }
  // One more merge step, at `survivor`; the turn's combo so far.
  int Merged(Hexagon& survivor);
  void Settling() { m_StateFlag = false; }
  void BlockRises() { m_StateFlag = true; }
  // The turn has settled: its counts are recorded and the combo starts again. The fired block
  // stays until control goes back to the player (HandBack).
  Settled Settle();
  void HandBack() { m_LastHexagon = nullptr; }
  // The lesson's steps count their merges afresh.
  void ResetCombo() { m_Combo = 0; }
  // A game cleared or resumed: no turn in progress.
  void Clear();

  int combo() const { return m_Combo; }
  engine::RectTransform* comboTran() const { return m_ComboTran; }
  bool stateFlag() const { return m_StateFlag; }
  Hexagon* lastHexagon() const { return m_LastHexagon; }
  // Settled turns since the scene began, the combo the last one ended with, and every one's.
  int settledTurns() const { return m_SettledTurns; }
  int lastTurnCombo() const { return m_LastTurnCombo; }
  const std::vector<int>& turnCombos() const { return m_TurnCombos; }

 private:
  int m_Combo = 0;
  engine::RectTransform* m_ComboTran = nullptr;
  bool m_StateFlag = false;
  Hexagon* m_LastHexagon = nullptr;
  int m_SettledTurns = 0;
  int m_LastTurnCombo = 0;
  std::vector<int> m_TurnCombos;
};
