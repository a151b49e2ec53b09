#include "board/TurnFlow.h"

#include "board/Hexagon.h"

int TurnFlow::Merged(Hexagon& survivor) {
  ++m_Combo;
  // The first step's burst shows on the HUD; the combo text follows the later ones.
  if (m_Combo > 1) m_ComboTran = &survivor.transform();
  return m_Combo;
}

TurnFlow::Settled TurnFlow::Settle() {
  const Settled settled{m_Combo, m_ComboTran, m_LastHexagon};
  m_LastTurnCombo = m_Combo;
  m_TurnCombos.push_back(m_Combo);
  ++m_SettledTurns;
  m_Combo = 0;
  return settled;
}

void TurnFlow::Clear() {
  m_Combo = 0;
  m_ComboTran = nullptr;
  m_LastHexagon = nullptr;
}
