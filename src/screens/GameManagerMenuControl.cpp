/*
 * Passes the menu screens' requests to the wired GameManager. Only the touch switch does work of
 * its own, walking the cells of the board.
 */
#include "screens/GameManagerMenuControl.h"

#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "screens/NumberTarget.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"

namespace {

// Every block seated on a cell of the board.
template <class Fn>
void ForEachBlock(const GameManager& game, Fn fn) {
  // Before a map exists there are no blocks, so the touch switch does nothing.
  if (!game.m_Map) return;
  // Null cells and cells without a block are skipped, so fn receives a real block each time.
  for (MapPoint* cell : game.m_Map->mapPoints)
    if (cell && cell->m_Hexagon) fn(*cell->m_Hexagon);
}

void Touchable(Hexagon& hexagon, bool on) { hexagon.SetTouchable(on); }

}  // namespace

void GameManagerMenuControl::SetMode(GameMode mode) { Game().m_Mode = mode; }

void GameManagerMenuControl::GameStart() { Game().GameStart(); }

bool GameManagerMenuControl::ItemUsing() const { return Game().itemUsing; }

float GameManagerMenuControl::Radius() const { return Game().radius; }

std::string GameManagerMenuControl::BlockSprite(int num) const { return Game().BlockSprite(num); }

bool GameManagerMenuControl::ChangeNumber(NumberTarget& block, int level) {
  // Block() gives the board's own block behind the menu's view of it.
  return Game().ChangeNumber(block.Block(), level);
}

void GameManagerMenuControl::SetBlocksTouchable(bool on) {
  ForEachBlock(Game(), [on](Hexagon& hexagon) { Touchable(hexagon, on); });
}

