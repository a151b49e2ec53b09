/*
 * Turns a picture's name into a screen standing open in a running scene. OpenScreenForShot finds
 * the name in the screen table, clears away the lesson and the weekly screen where they would be
 * in the way, and runs the entry's set-up. Most set-ups build on InGame, which builds on NewGame,
 * and then press a handler or open a screen through the UIManager's stack. They share no state of
 * their own: everything they change lives in the scene's components, and a false result can leave
 * earlier steps in place.
 */
#include "app/screens/ScreenShots.h"

#include "app/screens/ScreenTable.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "outreach/PluginManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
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
// The score stays below the best, 18432 against 25600, so the game laid out by InGame has not
// beaten the record.
constexpr int kScore = 18432;
constexpr int kBest = 25600;

// A null or empty variant gives the bare screen name; "collect" on the reward screen gives that
// name followed by ".collect".
std::string ShotName(const ScreenEntry& entry, const ScreenShot& shot) {
  std::string name = ScreenName(entry.id);
  if (shot.variant && *shot.variant) name += std::string(".") + shot.variant;
  return name;
}

// The pictures show a player past the first game's lesson, with the title up (a first launch
// plays the lesson instead): the lesson is ended, the game it starts cleared and every screen
// closed but the title.
void PastTheLesson(engine::Scene& scene) {
  GameManager& game = scene.Get<GameManager>();
  UIManager& ui = scene.Get<UIManager>();
  if (!game.tutorialPlay) return;
  game.TutorialBtn();
  game.ClearGame();
  // One pass per screen id at most, so a Close that leaves its screen on top cannot hang the loop.
  for (int guard = 0; guard < kScreenIdCount && !ui.Peek().empty(); ++guard) {
    const std::optional<ScreenId> top = ScreenIdOf(ui.Peek());
    // Close needs an id, so a top name that matches none ends the clearing.
    if (!top) break;
    ui.Close(*top);
  }
  // The loop closes the title as well if it was on the stack, so it is opened afresh and
  // initialised.
  ui.Open(ScreenId::Title);
  scene.Get<TitleUI>().Init();
}

}  // namespace

// Builds the names with the same ShotName that OpenScreenForShot compares against, so each listed
// name finds its set-up.
std::vector<std::string> ShotScreens() {
  std::vector<std::string> names;
  for (const ScreenEntry& entry : ScreenTable())
    for (const ScreenShot& shot : entry.shots) names.push_back(ShotName(entry, shot));
  return names;
}

bool OpenScreenForShot(engine::Scene& scene, const std::string& name) {
  for (const ScreenEntry& entry : ScreenTable())
    for (const ScreenShot& shot : entry.shots)
      if (ShotName(entry, shot) == name) {
        // The lesson's own set-ups return false unless tutorialPlay is still set, so the lesson
        // must not be ended for them.
        if (!shot.lesson) PastTheLesson(scene);
        // Weekly accepts a screen that is already open, so only the other screens need it out of
        // the way.
        if (entry.id != ScreenId::Weekly) shots::CloseWeekly(scene);
        return shot.open(scene);
      }
  return false;
}

namespace shots {

bool NewGame(engine::Scene& scene) {
  GameManager& game = scene.Get<GameManager>();
  scene.Get<GameDataManager>().gameData.bestScore.SetInt(kBest);
  scene.Get<UIManager>().Close(ScreenId::Title);
  // The mode is set before GameStart, so the game starts with it already in place.
  game.m_Mode = GameMode::NORMAL;
  game.GameStart();
  return true;
}

bool InGame(engine::Scene& scene) {
  if (!NewGame(scene)) return false;
  GameManager& game = scene.Get<GameManager>();
  // The offer is pressed only when it is really on top; without it the set-up carries on.
  if (OnTop(scene, ScreenId::Boost)) scene.Get<BoostUI>().Play();
  game.SetUpBoard(kBoard);
  game.score.SetInt(kScore);
  game.SetUpState(GameState::SHOOT);
  if (game.touchImage) game.touchImage->gameObject()->SetActive(false);
  // Runs last, when the board, score and state it may show have been set.
  scene.Get<GameUI>().Init();
  return true;
}

bool DeadLineWarning(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  // Column 1 hangs down to the second row, below the warning line.
  std::vector<BoardBlock> low = kBoard;
  // Cells of a column are five apart: 16, 11 and 6 continue 31, 26 and 21 of kBoard. The additions
  // go into a copy, since the other set-ups use kBoard too.
  for (const auto& [index, level] : {std::pair{16, 3}, {11, 5}, {6, 2}})
    low.push_back({index, level, false, HexagonState::NONE});
  scene.Get<GameManager>().SetUpBoard(low);
  return true;
}

bool Open(engine::Scene& scene, ScreenId id) { return scene.Get<UIManager>().Open(id); }

// With no screen open the top is an empty name, which matches no screen, so the answer is false.
bool OnTop(engine::Scene& scene, ScreenId id) { return scene.Get<UIManager>().Peek() == ScreenName(id); }

bool TournamentCountdown(engine::Scene& scene) {
  // A round's start: the boost offer's play runs the countdown (the shot shows it at 2).
  GameManager& game = scene.Get<GameManager>();
  // Repeats the steps of NewGame instead of calling it, because NewGame would start the game in
  // NORMAL mode.
  scene.Get<UIManager>().Close(ScreenId::Title);
  game.m_Mode = GameMode::TOURNAMENT;
  game.round = 2;
  game.GameStart();
  if (OnTop(scene, ScreenId::Boost)) scene.Get<BoostUI>().Play();
  return true;
}

// Drives nothing: the lesson is expected to be running already, and the result only reports
// whether it is.
bool Lesson(engine::Scene& scene) { return scene.Get<GameManager>().tutorialPlay; }

bool LessonPraise(engine::Scene& scene) {
  GameManager& game = scene.Get<GameManager>();
  if (!game.tutorialPlay) return false;
  // The praise counts as shown only if this check has switched the goodjob object on.
  game.TutorialCheckMove();
  return game.goodjob && game.goodjob->activeSelf();
}

bool PreviewFlight(engine::Scene& scene) {
  // The preview bought: it flies into its slot, then play resumes.
  if (!InGame(scene)) return false;
  scene.Get<GameUI>().NextBlockCoin();
  return scene.Get<GameManager>().nextBlock;
}

bool QuitConfirmation(engine::Scene& scene) {
  scene.Get<UIManager>().BackButton(UIManager::kTitleUI);
  return OnTop(scene, ScreenId::Exit);
}

bool Continue(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  scene.Get<GameManager>().PauseFor(GameState::PAUSE);
  return Open(scene, ScreenId::Continue);
}

// An id other than these three presses no button, and the result then only tells whether that
// screen is already on top.
bool FromHud(engine::Scene& scene, ScreenId id) {
  if (!InGame(scene)) return false;
  GameUI& hud = scene.Get<GameUI>();
  if (id == ScreenId::Pause) hud.Pause();
  else if (id == ScreenId::CoinShop) hud.Coin();
  else if (id == ScreenId::Record) hud.Record();
  return OnTop(scene, id);
}

bool CoinShopCollected(engine::Scene& scene) {
  if (!FromHud(scene, ScreenId::CoinShop)) return false;
  // Calls the reward handler directly, with no request for an ad, whereas CoinShopNoAd goes
  // through the purchase handler.
  scene.Get<CoinShopUI>().FreeCoinEvent();
  return true;
}

bool CoinShopNoAd(engine::Scene& scene) {
  if (!FromHud(scene, ScreenId::CoinShop)) return false;
  scene.Get<CoinShopUI>().PurchaseFreeCoin();
  return true;
}

bool Revive(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  // The state changes before the screen opens, and Init runs only once the opening has succeeded.
  scene.Get<GameManager>().SetUpState(GameState::REVIVE);
  if (!Open(scene, ScreenId::Revive)) return false;
  scene.Get<ReviveUI>().Init();
  return true;
}

bool Reward(engine::Scene& scene, bool collection) {
  if (!InGame(scene)) return false;
  scene.Get<GameManager>().PauseFor(GameState::EFFECT);
  if (!Open(scene, ScreenId::Reward)) return false;
  RewardUI& reward = scene.Get<RewardUI>();
  if (collection) reward.CollectNumber(10);
  else reward.BestScore();
  return true;
}

bool Result(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  // The HUD is closed first, so the result does not open over it.
  scene.Get<UIManager>().Close(ScreenId::Game);
  scene.Get<GameManager>().SetUpState(GameState::GAMEOVER);
  if (!Open(scene, ScreenId::Result)) return false;
  scene.Get<ResultUI>().Init();
  return true;
}

bool Rate(engine::Scene& scene) {
  if (!Result(scene)) return false;
  // Result may already have brought the rating up by itself; opening it again is then skipped.
  if (OnTop(scene, ScreenId::Rate)) return true;
  scene.Get<ResultUI>().RayCastOff();
  return Open(scene, ScreenId::Rate);
}

bool Notice(engine::Scene& scene, bool gift, const char* key) {
  // An explicit key wins; without one, gift picks between the two standard lines.
  const std::string text = scene.Get<LanguageManager>().Line(key ? key : gift ? "giftArrived" : "weeklyInfo");
  engine::PushData message{{"type", "reward"}, {"message", text}};
  if (gift) message["coin"] = "500";
  scene.Get<PluginManager>().OnMessageReceived(message);
  return OnTop(scene, ScreenId::Notice);
}

bool ItemInfo(engine::Scene& scene) {
  if (!InGame(scene)) return false;
  scene.Get<GameUI>().Hammer();
  return OnTop(scene, ScreenId::ItemInfo);
}

bool ItemShop(engine::Scene& scene) {
  if (!InGame(scene) || !Open(scene, ScreenId::ItemShop)) return false;
  scene.Get<ItemShopUI>().Init();
  return true;
}

bool NumberSelect(engine::Scene& scene) {
  // The changer armed, its choice opened over the board's level-7 block.
  if (!InGame(scene)) return false;
  scene.Get<GameUI>().Number();
  const MapPoint* cell = scene.Get<GameManager>().GetMapPoint(31);
  // The tests run in order, so the choice is not opened when cell 31 or its block is missing.
  if (!cell || !cell->m_Hexagon || !Open(scene, ScreenId::NumberSelect)) return false;
  scene.Get<NumberSelectUI>().SelectHexagon(cell->m_Hexagon);
  return true;
}

}  // namespace shots
}  // namespace app
