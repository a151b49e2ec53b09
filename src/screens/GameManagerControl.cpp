#include "screens/GameManagerControl.h"

#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace {

GameManager* Game() { return GameManager::Instance; }

}  // namespace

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
GameMode GameManagerControl::Mode() const { return Game() ? Game()->Mode() : GameMode::NORMAL; }
int GameManagerControl::Score() const { return Game() ? Game()->Score() : 0; }
int GameManagerControl::ReviveCount() const { return Game() ? Game()->ReviveCount() : 0; }
int GameManagerControl::BestScoreInit() const { return Game() ? Game()->BestScoreInit() : 0; }
bool GameManagerControl::NextBlock() const { return Game() && Game()->NextBlock(); }
void GameManagerControl::SetNextBlock(bool on) {
  if (Game()) Game()->SetNextBlock(on);
}
bool GameManagerControl::BestScoreFlag() const { return Game() && Game()->BestScoreFlag(); }
void GameManagerControl::SetBestScoreFlag(bool on) {
  if (Game()) Game()->SetBestScoreFlag(on);
}
bool GameManagerControl::CollectionFlag() const { return Game() && Game()->CollectionFlag(); }
void GameManagerControl::SetCollectionFlag(bool on) {
  if (Game()) Game()->SetCollectionFlag(on);
}
bool GameManagerControl::ShowAdAllowed() const { return Game() && Game()->ShowAdAllowed(); }
std::string GameManagerControl::BlockSprite(int num) const { return Game() ? Game()->BlockSprite(num) : std::string(); }
void GameManagerControl::ShowTouchHint() {
  if (Game() && Game()->Places().touchImage) Game()->Places().touchImage->gameObject()->SetActive(true);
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
