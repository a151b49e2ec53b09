#include "screens/GameManagerMenuControl.h"

#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "screens/NumberTarget.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"

namespace {

GameManager* Game() { return GameManager::Instance; }

// Every block seated on a cell of the board.
template <class Fn>
void ForEachBlock(Fn fn) {
  if (!Game() || !Game()->Places().m_Map) return;
  for (MapPoint* cell : Game()->Places().m_Map->mapPoints)
    if (cell && cell->m_Hexagon) fn(*cell->m_Hexagon);
}

void Touchable(Hexagon& hexagon, bool on) { hexagon.SetTouchable(on); }

}  // namespace

void GameManagerMenuControl::SetMode(GameMode mode) {
  if (Game()) Game()->SetMode(mode);
}

void GameManagerMenuControl::GameStart() {
  if (Game()) Game()->GameStart();
}

bool GameManagerMenuControl::ItemUsing() const { return Game() && Game()->ItemUsing(); }

float GameManagerMenuControl::Radius() const { return Game() ? Game()->Radius() : 0; }

std::string GameManagerMenuControl::BlockSprite(int num) const { return Game() ? Game()->BlockSprite(num) : ""; }

bool GameManagerMenuControl::ChangeNumber(NumberTarget& block, int level) {
  return Game() && Game()->ChangeNumber(block.Block(), level);
}

void GameManagerMenuControl::SetBlocksTouchable(bool on) {
  ForEachBlock([on](Hexagon& hexagon) { Touchable(hexagon, on); });
}

