/*
 * Forwards the screens' calls to the wired GameManager and keeps no copy of its values, so a read
 * gives what the controller holds at that moment. Wire must come first, because Game() throws
 * bad_optional_access while no controller is set. State changes go through the controller's own
 * operations, whereas the mode, counts and flags are read from its fields and the flags written
 * straight back to them.
 */
#include "screens/GameManagerControl.h"

#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

GameState GameManagerControl::State() const { return Game().State(); }

GameState GameManagerControl::PreviousState() const { return Game().PreviousState(); }
void GameManagerControl::Play() { Game().Play(); }
void GameManagerControl::HoldForCountdown() { Game().HoldForCountdown(); }
void GameManagerControl::GiveUp() { Game().GiveUp(); }
GameMode GameManagerControl::Mode() const { return Game().m_Mode; }
int GameManagerControl::Score() const { return Game().score.GetInt(); }
int GameManagerControl::ReviveCount() const { return Game().reviveCount; }
int GameManagerControl::BestScoreInit() const { return Game().bestScoreInit; }
bool GameManagerControl::NextBlock() const { return Game().nextBlock; }
void GameManagerControl::SetNextBlock(bool on) { Game().nextBlock = on; }
bool GameManagerControl::BestScoreFlag() const { return Game().bestScoreFlag; }
void GameManagerControl::SetBestScoreFlag(bool on) { Game().bestScoreFlag = on; }
bool GameManagerControl::CollectionFlag() const { return Game().collectionFlag; }
void GameManagerControl::SetCollectionFlag(bool on) { Game().collectionFlag = on; }
bool GameManagerControl::ShowAdAllowed() const { return Game().b_ShowAd; }
std::string GameManagerControl::BlockSprite(int num) const { return Game().BlockSprite(num); }
void GameManagerControl::ShowTouchHint() {
  // The hint picture is optional, and without one the call does nothing. This only switches it on;
  // no method here hides it again.
  if (Game().touchImage) Game().touchImage->gameObject()->SetActive(true);
}
void GameManagerControl::GameStart() { Game().GameStart(); }
void GameManagerControl::ClearGame() { Game().ClearGame(); }
void GameManagerControl::RetryGame() { Game().RetryGame(); }
void GameManagerControl::EndGame() { Game().EndGame(); }
void GameManagerControl::ReviveGame() { Game().ReviveGame(); }
void GameManagerControl::SaveProgress() { Game().SaveProgress(); }
void GameManagerControl::ShowAdDelay() { Game().ShowAdDelay(); }
