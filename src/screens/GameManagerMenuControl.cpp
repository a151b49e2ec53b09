#include "screens/GameManagerMenuControl.h"

#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"

namespace {

GameManager* Game() { return GameManager::Instance; }

// Every block seated on a cell of the board.
template <class Fn>
void ForEachBlock(Fn fn) {
  if (!Game() || !Game()->m_Map) return;
  for (MapPoint* cell : Game()->m_Map->mapPoints)
    if (cell && cell->m_Hexagon) fn(*cell->m_Hexagon);
}

// The number changer's touch handler belongs to the block.
bool Arm(Hexagon& hexagon) {
  hexagon.AddNumberListner();
  return true;
}

void Touchable(Hexagon& hexagon, bool on) { hexagon.SetTouchable(on); }

}  // namespace

GameManagerMenuControl::~GameManagerMenuControl() = default;

void GameManagerMenuControl::Awake() { Instance = this; }

void GameManagerMenuControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManagerMenuControl::SetMode(GameMode mode) {
  if (Game()) Game()->m_Mode = mode;
}

void GameManagerMenuControl::GameStart() {
  if (Game()) Game()->GameStart();
}

bool GameManagerMenuControl::ItemUsing() const { return Game() && Game()->itemUsing; }

void GameManagerMenuControl::SetItemUsing(bool on) {
  if (Game()) Game()->itemUsing = on;
}

float GameManagerMenuControl::Radius() const { return Game() ? Game()->radius : 0; }

engine::Vec2 GameManagerMenuControl::HexagonSize() const {
  return Game() ? Game()->hexagonSize : engine::Vec2{134, 116};
}

std::string GameManagerMenuControl::BlockSprite(int num) const { return Game() ? Game()->BlockSprite(num) : ""; }

void GameManagerMenuControl::SetBlocksTouchable(bool on) {
  ForEachBlock([on](Hexagon& hexagon) { Touchable(hexagon, on); });
}

void GameManagerMenuControl::ArmNumberChanger() {
  bool armed = true;
  ForEachBlock([&armed](Hexagon& hexagon) { armed = Arm(hexagon) && armed; });
  if (!armed) engine::Log::Write("GameManagerMenuControl: blocks have no number changer handler yet");
}

void GameManagerMenuControl::CreateComboEffect2(engine::RectTransform* hexaTran) {
  if (Game()) Game()->CreateComboEffect2(hexaTran);
}

void GameManagerMenuControl::CreateGlowEffect(engine::RectTransform* hexaTran) {
  if (Game()) Game()->CreateGlowEffect(hexaTran);
}
