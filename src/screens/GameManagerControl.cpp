#include "screens/GameManagerControl.h"

#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

GameState GameManagerControl::State() const { return Game().State(); }

GameState GameManagerControl::PreviousState() const { return Game().PreviousState(); }
void GameManagerControl::Play() { Game().Play(); }
void GameManagerControl::HoldForCountdown() { Game().HoldForCountdown(); }
void GameManagerControl::GiveUp() { Game().GiveUp(); }
GameMode GameManagerControl::Mode() const { return Game().Mode(); }
int GameManagerControl::Score() const { return Game().Score(); }
int GameManagerControl::ReviveCount() const { return Game().ReviveCount(); }
int GameManagerControl::BestScoreInit() const { return Game().BestScoreInit(); }
bool GameManagerControl::NextBlock() const { return Game().NextBlock(); }
void GameManagerControl::SetNextBlock(bool on) { Game().SetNextBlock(on); }
bool GameManagerControl::BestScoreFlag() const { return Game().BestScoreFlag(); }
void GameManagerControl::SetBestScoreFlag(bool on) { Game().SetBestScoreFlag(on); }
bool GameManagerControl::CollectionFlag() const { return Game().CollectionFlag(); }
void GameManagerControl::SetCollectionFlag(bool on) { Game().SetCollectionFlag(on); }
bool GameManagerControl::ShowAdAllowed() const { return Game().ShowAdAllowed(); }
std::string GameManagerControl::BlockSprite(int num) const { return Game().BlockSprite(num); }
void GameManagerControl::ShowTouchHint() {
  if (Game().Places().touchImage) Game().Places().touchImage->gameObject()->SetActive(true);
}
void GameManagerControl::GameStart() { Game().GameStart(); }
void GameManagerControl::ClearGame() { Game().ClearGame(); }
void GameManagerControl::RetryGame() { Game().RetryGame(); }
void GameManagerControl::EndGame() { Game().EndGame(); }
void GameManagerControl::ReviveGame() { Game().ReviveGame(); }
void GameManagerControl::SaveProgress() { Game().SaveProgress(); }
void GameManagerControl::ShowAdDelay() { Game().ShowAdDelay(); }
