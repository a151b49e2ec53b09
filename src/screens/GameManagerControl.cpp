/*
 * Passes the screens' calls on to the current GameManager and keeps no game state of its own. Each
 * method looks the manager up again and tests it, so screens can call in while no game controller
 * exists: commands then do nothing, and queries return a neutral value. The setters write the
 * manager's fields directly, while state changes go through its own operations.
 */
#include "screens/GameManagerControl.h"

#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace {

// Looked up on each use instead of being stored, so no pointer can outlast the manager it came
// from.
GameManager* Game() { return GameManager::Instance; }

}  // namespace

// Without a manager the state reads as NONE, so callers need no null test of their own.
GameState GameManagerControl::State() const { return Game() ? Game()->State() : GameState::NONE; }

GameState GameManagerControl::PreviousState() const { return Game() ? Game()->PreviousState() : GameState::NONE; }
void GameManagerControl::Play() {
  if (Game()) Game()->Play();
}
void GameManagerControl::HoldForCountdown() {
  if (Game()) Game()->HoldForCountdown();
}
void GameManagerControl::GiveUp() {
  if (Game()) Game()->GiveUp();
}
GameMode GameManagerControl::Mode() const { return Game() ? Game()->m_Mode : GameMode::NORMAL; }
int GameManagerControl::Score() const { return Game() ? Game()->score.GetInt() : 0; }
int GameManagerControl::ReviveCount() const { return Game() ? Game()->reviveCount : 0; }
int GameManagerControl::BestScoreInit() const { return Game() ? Game()->bestScoreInit : 0; }
// The flags read as false without a manager, so no preview counts as bought and no reward display
// as pending.
bool GameManagerControl::NextBlock() const { return Game() && Game()->nextBlock; }
void GameManagerControl::SetNextBlock(bool on) {
  if (Game()) Game()->nextBlock = on;
}
bool GameManagerControl::BestScoreFlag() const { return Game() && Game()->bestScoreFlag; }
void GameManagerControl::SetBestScoreFlag(bool on) {
  if (Game()) Game()->bestScoreFlag = on;
}
bool GameManagerControl::CollectionFlag() const { return Game() && Game()->collectionFlag; }
void GameManagerControl::SetCollectionFlag(bool on) {
  if (Game()) Game()->collectionFlag = on;
}
bool GameManagerControl::ShowAdAllowed() const { return Game() && Game()->b_ShowAd; }
// An empty name stands for no picture when there is no manager to ask.
std::string GameManagerControl::BlockSprite(int num) const { return Game() ? Game()->BlockSprite(num) : std::string(); }
void GameManagerControl::ShowTouchHint() {
  // The hint image is optional, so it is tested as well as the manager.
  if (Game() && Game()->touchImage) Game()->touchImage->gameObject()->SetActive(true);
}
void GameManagerControl::GameStart() {
  if (Game()) Game()->GameStart();
}
void GameManagerControl::ClearGame() {
  if (Game()) Game()->ClearGame();
}
void GameManagerControl::RetryGame() {
  if (Game()) Game()->RetryGame();
}
void GameManagerControl::EndGame() {
  if (Game()) Game()->EndGame();
}
void GameManagerControl::ReviveGame() {
  if (Game()) Game()->ReviveGame();
}
void GameManagerControl::SaveProgress() {
  if (Game()) Game()->SaveProgress();
}
void GameManagerControl::ShowAdDelay() {
  if (Game()) Game()->ShowAdDelay();
}
