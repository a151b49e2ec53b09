// The game controller's flow in the whole scene: a saved game's resume, when the snapshot is
// taken, the reward displays across a board clear, and a tournament round's start.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/App.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "data/GameProgressManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "screens/BoostUI.h"
#include "screens/UIManager.h"

namespace {

// Boots the whole scene with the tutorial done and no game started, so each test chooses the mode,
// state or saved progress itself before it calls GameStart.
class FlowTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;

  void SetUp() override {
    runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
    app::AppOptions options;
    options.startGame = false;
    options.seed = 3;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    runner.Tick();
    gm = GameManager::Instance;
    ui = UIManager::Instance;
    ASSERT_TRUE(gm && ui && GameProgressManager::Instance);
  }

  // A reference to the live progress data: what a test writes here is what the next GameStart
  // resumes from.
  GameProgressData& Saved() { return GameProgressManager::Instance->progressData; }
  // Gives -1 both for an empty cell and for an index with no map point.
  int LevelAt(int index) const {
    const MapPoint* p = gm->GetMapPoint(index);
    return p && p->m_Hexagon ? p->m_Hexagon->num : -1;
  }
  // Looks through the whole list and not just its top, because the HUD stays open beneath an
  // overlay.
  bool Open(const char* name) const {
    for (const std::string& n : ui->uiList)
      if (n == name) return true;
    return false;
  }
};

// The snapshot was taken in CHECK, but the game comes back in PAUSE with SHOOT as the state to
// return to. The interrupted merge still runs to its end behind the overlay, and the score goes
// from 120 to 128.
TEST_F(FlowTest, ASavedGameResumesPausedBehindTheOverlayAndFinishesItsMerge) {
  // Saved mid-turn (CHECK): the landed 2 at cell 27 was merging with the 2 at 32.
  GameProgressData& p = Saved();
  p.state = GameState::CHECK;
  p.score.SetInt(120);
  p.reviveCount = 2;
  p.bestScoreInit = 90;
  p.collectNum = 9;
  p.mapPos = {0, -100};
  // The second value is the level, not the number on the block: level 1 is a 2. Cell 27 carries
  // the MERGE state that the resumed game has to finish, while the level 4 block at 30 must stay
  // as it is.
  p.list_Hexagon = {{32, 1, true, false, HexagonState::NONE}, {27, 1, true, true, HexagonState::MERGE},
                    {30, 4, true, false, HexagonState::NONE}};
  p.currentNum = 3;
  p.nextNum = 2;
  p.numRange = 6;
  gm->SetMode(GameMode::NORMAL);
  gm->GameStart();

  EXPECT_EQ(gm->State(), GameState::PAUSE);
  EXPECT_EQ(gm->PreviousState(), GameState::SHOOT);
  EXPECT_TRUE(Open("GameUI") && Open("ContinueUI"));
  EXPECT_FALSE(Open("BoostUI"));
  EXPECT_EQ(gm->ReviveCount(), 2);
  EXPECT_EQ(gm->BestScoreInit(), 90);
  EXPECT_EQ(gm->CollectNum(), 9);
  EXPECT_EQ(gm->Places().m_Shooter->currentNum, 3);
  EXPECT_EQ(gm->Places().m_Shooter->nextNum, 2);
  EXPECT_EQ(gm->Places().m_Shooter->numRange, 6);
  runner.RunUntil([&] { return gm->IsAtRest(); }, 5);
  EXPECT_EQ(LevelAt(30), 4);
  // Two blocks of level 1 make one of level 2, and it stays at cell 32.
  EXPECT_EQ(LevelAt(32), 2) << "the merge of the saved turn finished";
  EXPECT_EQ(gm->Score(), 128);
  EXPECT_EQ(gm->State(), GameState::PAUSE) << "only the overlay's tap resumes play";
}

// The same block is restored twice, first as landed and then as still in flight. Landed, the map
// stays at -300. In flight, it is raised by firstUp but never above 0: a lift of 50 would give
// -250, a lift of 400 would give 0.
TEST_F(FlowTest, ABlockSavedInFlightLandsWithItsLiftAndAnOffBoardBlockIsSkipped) {
  for (const bool landed : {true, false}) {
    GameProgressData& p = Saved();
    // Both passes share one progress object, so the first pass's data is wiped before the second
    // is laid out.
    p.Clear();
    p.state = GameState::SHOOT;
    p.mapPos = {0, -300};
    p.list_Hexagon = {{32, 2, landed, false, HexagonState::NONE}};
    gm->SetMode(GameMode::NORMAL);
    gm->GameStart();
    EXPECT_FLOAT_EQ(gm->MapOffset(), landed ? -300 : std::min(0.0f, -300 + gm->Look().firstUp)) << landed;
    ASSERT_NE(gm->GetMapPoint(32)->m_Hexagon, nullptr);
    EXPECT_TRUE(gm->GetMapPoint(32)->m_Hexagon->first);
    gm->ClearGame();
  }
  // Indices beyond either end of the board give null, with no block placed.
  EXPECT_EQ(gm->PlaceBlock(HexagonData{40, 1, true, false, HexagonState::NONE}), nullptr);
  EXPECT_EQ(gm->PlaceBlock(HexagonData{-1, 1, true, false, HexagonState::NONE}), nullptr);
}

// The first three cases each differ from the normal game in one respect: the state, the tutorial
// flag or the mode. Each of these alone must be enough to prevent a snapshot.
TEST_F(FlowTest, TheSnapshotIsTakenOnlyForANormalGameInProgress) {
  struct Case {
    const char* name;
    GameState state;
    GameMode mode;
    bool tutorial;
    bool stored;
  };
  const Case cases[] = {
      {"title screen", GameState::NONE, GameMode::NORMAL, false, false},
      {"tutorial", GameState::SHOOT, GameMode::NORMAL, true, false},
      {"tournament", GameState::SHOOT, GameMode::TOURNAMENT, false, false},
      {"normal game", GameState::SHOOT, GameMode::NORMAL, false, true},
  };
  for (const Case& c : cases) {
    // Removes what an earlier case or the setup may have stored, so the key's presence tells about
    // this case alone.
    runner.prefs().DeleteKey(GameProgressManager::kProgressKey);
    gm->SetUpState(c.state);
    gm->SetMode(c.mode);
    gm->SetUpTutorial(c.tutorial, gm->TutorialState());
    // The application pause is what triggers the snapshot.
    runner.scene().SendApplicationPause(true);
    EXPECT_EQ(runner.prefs().HasKey(GameProgressManager::kProgressKey), c.stored) << c.name;
  }
  gm->SetUpTutorial(false, gm->TutorialState());
  gm->SetMode(GameMode::NORMAL);
  gm->ClearGame();
  // The normal game comes last in the table, so a snapshot does exist when ClearGame runs; with
  // another case last this check would prove nothing.
  EXPECT_FALSE(runner.prefs().HasKey(GameProgressManager::kProgressKey)) << "a cleared board leaves nothing saved";
}

// A new best reached while a turn resolves leaves a reward display waiting. Starting another game
// has to drop it, or it would interrupt that game's first turn.
TEST_F(FlowTest, ARewardDisplayStillWaitingDoesNotOpenOverTheNextGame) {
  gm->StartNormalGame();
  gm->SetUpBestScoreInit(10);
  gm->SetUpState(GameState::CHECK);  // a turn still resolving
  // Adding 100 more than the stored best passes it whatever its value is.
  gm->AddScore(gm->Services().BestScore() + 100);
  EXPECT_TRUE(gm->BestScoreFlag());
  gm->StartNormalGame();
  gm->SetUpState(GameState::SHOOT);
  // A few ticks in SHOOT give a leftover display its chance to open before the checks.
  runner.Tick(3);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_FALSE(ui->rewardUI->activeSelf());
  EXPECT_TRUE(gm->RewardsShown().empty());
}

// GameStart opens the boost offer with the clock at a full 180 seconds. Play moves on to the
// countdown in PAUSE, and the clock starts to run only when the state becomes FIRSTSHOOT.
TEST_F(FlowTest, ATournamentRoundWaitsForTheBoostOfferAndTheCountdown) {
  gm->SetMode(GameMode::TOURNAMENT);
  gm->GameStart();
  EXPECT_TRUE(Open("GameUI") && Open("BoostUI"));
  EXPECT_FLOAT_EQ(gm->TimeLeft(), 180);
  EXPECT_EQ(gm->Places().m_Shooter->numRange, 7);
  EXPECT_TRUE(gm->Hud().g_timer && gm->Hud().g_timer->activeSelf());
  EXPECT_TRUE(gm->Hud().g_round && gm->Hud().g_round->activeSelf());
  // A missing object passes here as well as a hidden one, whereas the timer and the round above
  // must exist and be active.
  EXPECT_FALSE(gm->Hud().g_rank && gm->Hud().g_rank->activeSelf());
  EXPECT_FALSE(gm->Hud().g_bestScore && gm->Hud().g_bestScore->activeSelf());
  BoostUI::Instance->Play();
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  // Slightly longer than the countdown, so the clock has already lost some time when it is
  // compared with 180.
  runner.RunSeconds(3.2f);
  EXPECT_EQ(gm->State(), GameState::FIRSTSHOOT) << "the countdown starts the round";
  EXPECT_LT(gm->TimeLeft(), 180);

  gm->ShowAdDelay();
  EXPECT_FALSE(gm->ShowAdAllowed());
  gm->SetUpState(GameState::PAUSE);  // the clock stands still for the wait below
  // The ad delay goes on counting while the game is paused, and is over by 180.1 seconds.
  runner.RunSeconds(180.1f);
  EXPECT_TRUE(gm->ShowAdAllowed());
}

}  // namespace

namespace {

// One bad cell rejects the whole snapshot. This is a plain TEST because the saved text must be in
// the preferences before Boot, and the fixture above has already booted when a test body starts.
TEST(FlowStartTest, ASnapshotNamingACellOffTheBoardStartsAFreshGame) {
  engine::HeadlessRunner runner;
  runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
  GameProgressData saved;
  saved.state = GameState::SHOOT;
  saved.list_Hexagon = {{12, 1, true, false, HexagonState::NONE}, {35, 2, true, false, HexagonState::NONE}};
  // Stored in the form the game itself reads back: JSON, then encrypted.
  runner.prefs().SetString(GameProgressManager::kProgressKey, EncDec::Encrypt(saved.ToJson()));
  app::AppOptions options;
  options.startGame = false;
  app::BuildScene(runner.scene(), options);
  runner.Boot();
  GameManager* gm = GameManager::Instance;
  gm->SetMode(GameMode::NORMAL);
  gm->GameStart();
  EXPECT_EQ(gm->State(), GameState::NONE);
  EXPECT_TRUE(UIManager::Instance->boostUI->activeSelf()) << "a fresh game waits behind the boost offer";
  // The block at cell 12 is not laid out either, so nothing of the rejected game is left on the
  // board.
  EXPECT_TRUE(gm->RestingBlocks().empty());
}

}  // namespace
