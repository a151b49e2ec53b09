#include "app/screens/ScreenShots.h"

#include "app/screens/ScreenTable.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "outreach/PluginManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/GameUI.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/CoinShopUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/LanguageManager.h"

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

std::string ShotName(const ScreenEntry& entry, const ScreenShot& shot) {
  std::string name = ScreenName(entry.id);
  if (shot.variant && *shot.variant) name += std::string(".") + shot.variant;
  return name;
}

// The pictures show a player past the first game's lesson, with the title up (a first launch
// plays the lesson instead): the lesson is ended, the game it starts cleared and every screen
// closed but the title.
void PastTheLesson() {
  if (!Game()->TutorialPlay()) return;
  Game()->TutorialBtn();
  Game()->ClearGame();
  for (int guard = 0; guard < kScreenIdCount && !Ui()->Peek().empty(); ++guard) {
    const std::optional<ScreenId> top = ScreenIdOf(Ui()->Peek());
    if (!top) break;
    Ui()->Close(*top);
  }
  Ui()->Open(ScreenId::Title);
  if (TitleUI::Instance) TitleUI::Instance->Init();
}

}  // namespace

std::vector<std::string> ShotScreens() {
  std::vector<std::string> names;
  for (const ScreenEntry& entry : ScreenTable())
    for (const ScreenShot& shot : entry.shots) names.push_back(ShotName(entry, shot));
  return names;
}

bool OpenScreenForShot(engine::Scene&, const std::string& name) {
  if (!Ui() || !Game()) return false;
  for (const ScreenEntry& entry : ScreenTable())
    for (const ScreenShot& shot : entry.shots)
      if (ShotName(entry, shot) == name) {
        if (!shot.lesson) PastTheLesson();
        if (entry.id != ScreenId::Weekly) shots::CloseWeekly();
        return shot.open();
      }
  return false;
}

namespace shots {

bool NewGame() {
  if (!Ui() || !Game()) return false;
  if (GameDataManager::Instance) GameDataManager::Instance->gameData.bestScore.SetInt(kBest);
  Ui()->Close(ScreenId::Title);
  Game()->SetMode(GameMode::NORMAL);
  Game()->GameStart();
  return true;
}

bool InGame() {
  if (!NewGame()) return false;
  if (BoostUI::Instance && OnTop(ScreenId::Boost)) BoostUI::Instance->Play();
  Game()->SetUpBoard(kBoard);
  Game()->SetUpScore(kScore);
  Game()->SetUpState(GameState::SHOOT);
  if (Game()->Places().touchImage) Game()->Places().touchImage->gameObject()->SetActive(false);
  if (GameUI::Instance) GameUI::Instance->Init();
  return true;
}

bool DeadLineWarning() {
  if (!InGame()) return false;
  // Column 1 hangs down to the second row, below the warning line.
  std::vector<BoardBlock> low = kBoard;
  for (const auto& [index, level] : {std::pair{16, 3}, {11, 5}, {6, 2}})
    low.push_back({index, level, false, HexagonState::NONE});
  Game()->SetUpBoard(low);
  return true;
}

bool Open(ScreenId id) { return Ui() && Ui()->Open(id); }

bool OnTop(ScreenId id) { return Ui() && Ui()->Peek() == ScreenName(id); }

bool TournamentCountdown() {
  // A round's start: the boost offer's play runs the countdown (the shot shows it at 2).
  if (!Ui() || !Game()) return false;
  Ui()->Close(ScreenId::Title);
  Game()->SetMode(GameMode::TOURNAMENT);
  Game()->SetRound(2);
  Game()->GameStart();
  if (BoostUI::Instance && OnTop(ScreenId::Boost)) BoostUI::Instance->Play();
  return true;
}

bool Lesson() { return Game()->TutorialPlay(); }

bool LessonPraise() {
  if (!Game()->TutorialPlay()) return false;
  Game()->TutorialCheckMove();
  return Game()->Lesson().goodjob && Game()->Lesson().goodjob->activeSelf();
}

bool PreviewFlight() {
  // The preview bought: it flies into its slot, then play resumes.
  if (!InGame() || !GameUI::Instance) return false;
  GameUI::Instance->NextBlockCoin();
  return Game()->NextBlock();
}

bool QuitConfirmation() {
  Ui()->BackButton(UIManager::kTitleUI);
  return OnTop(ScreenId::Exit);
}

bool Continue() {
  if (!InGame()) return false;
  Game()->PauseFor(GameState::PAUSE);
  return Open(ScreenId::Continue);
}

bool FromHud(ScreenId id) {
  if (!InGame() || !GameUI::Instance) return false;
  if (id == ScreenId::Pause) GameUI::Instance->Pause();
  else if (id == ScreenId::CoinShop) GameUI::Instance->Coin();
  else if (id == ScreenId::Record) GameUI::Instance->Record();
  return OnTop(id);
}

bool CoinShopCollected() {
  if (!FromHud(ScreenId::CoinShop) || !CoinShopUI::Instance) return false;
  CoinShopUI::Instance->FreeCoinEvent();
  return true;
}

bool CoinShopNoAd() {
  if (!FromHud(ScreenId::CoinShop) || !CoinShopUI::Instance) return false;
  CoinShopUI::Instance->PurchaseFreeCoin();
  return true;
}

bool Revive() {
  if (!InGame()) return false;
  Game()->SetUpState(GameState::REVIVE);
  if (!Open(ScreenId::Revive) || !ReviveUI::Instance) return false;
  ReviveUI::Instance->Init();
  return true;
}

bool Reward(bool collection) {
  if (!InGame()) return false;
  Game()->PauseFor(GameState::EFFECT);
  if (!Open(ScreenId::Reward) || !RewardUI::Instance) return false;
  if (collection) RewardUI::Instance->CollectNumber(10);
  else RewardUI::Instance->BestScore();
  return true;
}

bool Result() {
  if (!InGame()) return false;
  Ui()->Close(ScreenId::Game);
  Game()->SetUpState(GameState::GAMEOVER);
  if (!Open(ScreenId::Result)) return false;
  if (ResultUI::Instance) ResultUI::Instance->Init();
  return true;
}

bool Rate() {
  if (!Result()) return false;
  if (OnTop(ScreenId::Rate)) return true;
  if (ResultUI::Instance) ResultUI::Instance->RayCastOff();
  return Open(ScreenId::Rate);
}

bool Notice(bool gift, const char* key) {
  PluginManager* plugins = PluginManager::Instance;
  const LanguageManager* language = LanguageManager::Instance;
  if (!plugins || !language) return false;
  const std::string text = language->Line(key ? key : gift ? "giftArrived" : "weeklyInfo");
  engine::PushData message{{"type", "reward"}, {"message", text}};
  if (gift) message["coin"] = "500";
  plugins->OnMessageReceived(message);
  return OnTop(ScreenId::Notice);
}

bool ItemInfo() {
  if (!InGame() || !GameUI::Instance) return false;
  GameUI::Instance->Hammer();
  return OnTop(ScreenId::ItemInfo);
}

bool ItemShop() {
  if (!InGame() || !Open(ScreenId::ItemShop) || !ItemShopUI::Instance) return false;
  ItemShopUI::Instance->Init();
  return true;
}

bool NumberSelect() {
  // The changer armed, its choice opened over the board's level-7 block.
  if (!InGame() || !GameUI::Instance) return false;
  GameUI::Instance->Number();
  const MapPoint* cell = Game()->GetMapPoint(31);
  if (!cell || !cell->m_Hexagon || !Open(ScreenId::NumberSelect) || !NumberSelectUI::Instance) return false;
  NumberSelectUI::Instance->SelectHexagon(cell->m_Hexagon);
  return true;
}

}  // namespace shots
}  // namespace app
