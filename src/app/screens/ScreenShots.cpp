#include "app/screens/ScreenShots.h"

#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "outreach/ui/RateUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/GameUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {
namespace {

// A board in mid-game: a few rows hanging from the ceiling, a coin on one block.
const std::vector<BoardBlock> kBoard = {
    {30, 4, false, HexagonState::NONE}, {31, 7, false, HexagonState::NONE}, {32, 9, true, HexagonState::NONE},
    {33, 3, false, HexagonState::NONE}, {34, 5, false, HexagonState::NONE}, {25, 2, false, HexagonState::NONE},
    {26, 6, false, HexagonState::NONE}, {27, 1, false, HexagonState::NONE}, {28, 10, false, HexagonState::NONE},
    {29, 0, false, HexagonState::NONE}, {21, 8, false, HexagonState::NONE}, {23, 2, false, HexagonState::NONE},
};
constexpr int kScore = 18432;
constexpr int kBest = 25600;

UIManager* Ui() { return UIManager::Instance; }
GameManager* Game() { return GameManager::Instance; }

// The title closes, a NORMAL game starts behind the boost offer; with `play` the offer's play
// button is pressed and the board, score and best are laid out, the game waiting for a shot.
bool StartGame(bool play) {
  if (!Ui() || !Game()) return false;
  if (GameDataManager::Instance) GameDataManager::Instance->gameData.bestScore.SetInt(kBest);
  UIExtension::DeactivateUI(Ui()->titleUI);
  Game()->m_Mode = GameMode::NORMAL;
  Game()->GameStart();
  if (!play) return true;
  if (BoostUI::Instance && Ui()->Peek() == UIManager::kBoostUI) BoostUI::Instance->Play();
  Game()->SetUpBoard(kBoard);
  Game()->score.SetInt(kScore);
  Game()->SetUpState(GameState::SHOOT);
  if (Game()->touchImage) Game()->touchImage->gameObject()->SetActive(false);
  if (GameUI::Instance) GameUI::Instance->Init();
  return true;
}

void OpenResult() {
  UIExtension::DeactivateUI(Ui()->gameUI);
  Game()->SetUpState(GameState::GAMEOVER);
  UIExtension::ActivateUI(Ui()->resultUI);
  if (ResultUI::Instance) ResultUI::Instance->Init();
}

}  // namespace

std::vector<std::string> ShotScreens() {
  return {"TitleUI",  "GameUI",   "GameUI.tournament", "GameUI.preview", "BoostUI",          "ContinueUI", "PauseUI", "ReviveUI", "ResultUI",
          "RewardUI", "RewardUI.collect", "CoinShopUI", "RecordUI", "RateUI", "ExitUI"};
}

bool OpenScreenForShot(engine::Scene&, const std::string& name) {
  if (!Ui() || !Game()) return false;
  if (name == "TitleUI") return true;
  if (name == "ExitUI") {
    Ui()->BackButton(UIManager::kTitleUI);
    return Ui()->Peek() == UIManager::kExitUI;
  }
  if (name == "BoostUI") return StartGame(false);
  if (name == "GameUI.tournament") {
    // A round's start: the boost offer's play runs the countdown (the shot shows it at 2).
    UIExtension::DeactivateUI(Ui()->titleUI);
    Game()->m_Mode = GameMode::TOURNAMENT;
    Game()->round = 2;
    Game()->GameStart();
    if (BoostUI::Instance && Ui()->Peek() == UIManager::kBoostUI) BoostUI::Instance->Play();
    return true;
  }
  if (name == "GameUI") return StartGame(true);
  if (name == "GameUI.preview") {
    // The preview bought: it flies into its slot, then play resumes.
    if (!StartGame(true) || !GameUI::Instance) return false;
    GameUI::Instance->NextBlockCoin();
    return Game()->nextBlock;
  }
  if (name == "ContinueUI") {
    if (!StartGame(true)) return false;
    Game()->PauseFor(GameState::PAUSE);
    UIExtension::ActivateUI(Ui()->continueUI);
    return true;
  }
  if (name == "PauseUI" || name == "CoinShopUI" || name == "RecordUI") {
    if (!StartGame(true) || !GameUI::Instance) return false;
    if (name == "PauseUI") GameUI::Instance->Pause();
    else if (name == "CoinShopUI") GameUI::Instance->Coin();
    else GameUI::Instance->Record();
    return Ui()->Peek() == name;
  }
  if (name == "ReviveUI") {
    if (!StartGame(true)) return false;
    Game()->SetUpState(GameState::REVIVE);
    UIExtension::ActivateUI(Ui()->reviveUI);
    if (ReviveUI::Instance) ReviveUI::Instance->Init();
    return true;
  }
  if (name == "RewardUI" || name == "RewardUI.collect") {
    if (!StartGame(true)) return false;
    Game()->PauseFor(GameState::EFFECT);
    UIExtension::ActivateUI(Ui()->rewardUI);
    if (!RewardUI::Instance) return false;
    if (name == "RewardUI") RewardUI::Instance->BestScore();
    else RewardUI::Instance->CollectNumber(10);
    return true;
  }
  if (name == "ResultUI" || name == "RateUI") {
    if (!StartGame(true)) return false;
    OpenResult();
    if (name == "RateUI" && Ui()->Peek() != UIManager::kRateUI) {
      if (ResultUI::Instance) ResultUI::Instance->RayCastOff();
      UIExtension::ActivateUI(Ui()->rateUI);
    }
    return true;
  }
  return false;
}

}  // namespace app
