// The effects the board asks for, as the controller names them (BoardEffects makes them).
#include "board/GameManager.h"
#include "board/Hexagon.h"

// Takes two numbers because a block carries both: BreakBlock passes the block's num and,
// separately, the showNum it displays.
void GameManager::CreateBreakHexagon(engine::RectTransform* hexaTran, int num, int showNum) {
  m_Effects.Break(hexaTran, num, showNum);
}
void GameManager::CreateMergeEffect(engine::RectTransform* hexaTran, MergeCheck mergeCheck, int num) {
  m_Effects.Merge(hexaTran, mergeCheck, num);
}
// The names do not show which burst is which: the one ending in 2 goes to FirstBurst, the plain
// one to ComboBurst.
void GameManager::CreateComboEffect2(engine::RectTransform* hexaTran) { m_Effects.FirstBurst(hexaTran); }
void GameManager::CreateComboEffect(engine::RectTransform* hexaTran) { m_Effects.ComboBurst(hexaTran); }
void GameManager::CreateBoomEffect(engine::RectTransform* hexaTran, int num) { m_Effects.Boom(hexaTran, num); }
void GameManager::CreateComboTxtEffect(engine::RectTransform* hexaTran, int comboCount) {
  m_Effects.ComboText(hexaTran, comboCount);
}
void GameManager::CreateScoreEffet(engine::RectTransform* hexaTran, int value) { m_Effects.Score(hexaTran, value); }
// Callers choose only the starting point; the amount is fixed here, so changing
// Hexagon::kCoinValue changes it for every coin effect made through this method.
void GameManager::CreateCoinEffect(engine::Vec2 startWorldPos) { m_Effects.Coin(startWorldPos, Hexagon::kCoinValue); }
void GameManager::CreateGlowEffect(engine::RectTransform* hexaTran) { m_Effects.Glow(hexaTran); }
void GameManager::ShakeMap() { m_Effects.Shake(); }
