#include <algorithm>

#include "BoardFixture.h"
#include <cmath>
#include <functional>

#include "board/BreakHexagon.h"
#include "data/GameDataManager.h"
#include "board/DeadLine.h"
#include "online/BackendManager.h"
#include "platform/audio/AudioSource.h"
#include "services/SoundManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Tween.h"
#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Graphic.h"
#include "screens/GameUI.h"

namespace {

using GameManagerTest = BoardFixture;

// In a row the odd columns hang half a row lower, so they break first; the even ones break only
// when the row has no odd block. An empty row is passed over: in the last case row 0 is empty, so
// (1,1) goes while (0,1) and (3,2) stay.
TEST_F(GameManagerTest, FindBreakLineBreaksTheLowestHalfRow) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> blocks;
    std::vector<std::pair<int, int>> left;
  };
  const Case cases[] = {
      {"odd columns first", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}}, {{0, 0}, {2, 0}}},
      {"even half-row of row 0", {{0, 0, 1}, {2, 0, 1}, {4, 0, 1}, {1, 1, 1}}, {{1, 1}}},
      {"from the first even column found", {{2, 0, 1}, {4, 0, 1}, {0, 1, 1}}, {{0, 1}}},
      {"row 0 empty", {{1, 1, 1}, {0, 1, 1}, {3, 2, 1}}, {{0, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    Board(c.blocks);
    gm->FindBreakLine();
    std::vector<std::pair<int, int>> left;
    // Undoes Index: 7 becomes column 7 % 5 = 2 and row 7 / 5 = 1.
    for (const BoardBlock& b : gm->RestingBlocks()) left.push_back({b.index % 5, b.index / 5});
    auto expected = c.left;
    // The vectors are compared in order, so the expected cells are sorted by cell index to match
    // the listing of RestingBlocks.
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.second * 5 + a.first < b.second * 5 + b.first; });
    EXPECT_EQ(left, expected) << c.name;
  }
}

TEST_F(GameManagerTest, NormalEndOffersReviveUntilFourAreUsed) {
  for (int used : {3, 4}) {
    Board({{1, 0, 2}, {2, 0, 2}, {2, 6, 3}});
    gm->SetUpGameEnded(false);
    gm->SetUpReviveCount(used);
    gm->EndGame();
    EXPECT_EQ(gm->State(), used < 4 ? GameState::REVIVE : GameState::GAMEOVER);
    EXPECT_EQ(LevelAt(1, 0), -1);  // the lowest half-row burst at once
    EXPECT_EQ(LevelAt(2, 0), 2);
    // A second end request of the same game changes nothing.
    gm->SetUpState(GameState::SHOOT);
    gm->EndGame();
    EXPECT_EQ(gm->State(), GameState::SHOOT);
  }
  EXPECT_EQ(gm->Services().musicPitch(), 1);
}

// Ending a game leaves steps that run later. Starting a new one has to cancel them, or they would
// change its state or its blocks while it is being played.
TEST_F(GameManagerTest, ANewGameDropsTheEndStepsOfTheOldOne) {
  Board({{2, 6, 1}});
  gm->EndGame();
  EXPECT_EQ(gm->State(), GameState::REVIVE);
  gm->StartNormalGame();
  Board({{2, 6, 3}});
  // Long enough for leftover steps of the old ending to show up in the new game.
  runner.RunSeconds(1);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_EQ(LevelAt(2, 6), 3);
}

TEST_F(GameManagerTest, ReviveBurstsTheFourLowestRowsAndSettles) {
  // Rows 0 to 3 burst. (1,5) hangs from (2,5), its TOPRIGHT; (3,4) has nothing above it (its
  // TOPLEFT (2,4), TOP (3,5) and TOPRIGHT (4,4) are empty), so it rises into (3,5).
  Board({{2, 6, 1}, {2, 5, 2}, {1, 5, 3}, {3, 4, 4}, {1, 3, 5}, {0, 0, 6}, {3, 1, 7}});
  gm->EndGame();
  const int revives = gm->ReviveCount();
  gm->ReviveGame();
  EXPECT_EQ(gm->ReviveCount(), revives + 1);
  EXPECT_FALSE(gm->GameEnded());
  EXPECT_EQ(LevelAt(1, 3), -1);
  EXPECT_EQ(LevelAt(3, 1), -1);
  // The revived game waits behind the tap-to-continue overlay until the player taps it.
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  ASSERT_TRUE(runner.RunUntil([&] { return gm->IsAtRest(); }, 5));
  runner.Tick(40);
  EXPECT_EQ(gm->State(), GameState::PAUSE);
  GameUI::Instance->TapContinue();
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  EXPECT_EQ(LevelAt(1, 5), 3);
  EXPECT_EQ(LevelAt(3, 4), -1);
  EXPECT_EQ(LevelAt(3, 5), 4);
  EXPECT_EQ(BlockCount(), 4);
}

TEST_F(GameManagerTest, DeadLineEndsTheGameOnlyForARestingBlockInShoot) {
  auto* deadLine = runner.scene().FindObject("DeadLine")->GetComponent<DeadLine>();
  Board({{1, 0, 2}});
  Hexagon* h = gm->GetMapPoint(1, 0)->m_Hexagon;
  struct Case {
    GameState state;
    HexagonState block;
    bool ends;
  };
  const Case cases[] = {{GameState::FIRSTSHOOT, HexagonState::NONE, false},
                        {GameState::CHECK, HexagonState::NONE, false},
                        {GameState::SHOOT, HexagonState::MERGE, false},
                        {GameState::SHOOT, HexagonState::MOVE, false},
                        {GameState::SHOOT, HexagonState::NONE, true}};
  for (const Case& c : cases) {
    gm->SetUpState(c.state);
    h->m_State = c.block;
    deadLine->Touch(h->gameObject());
    EXPECT_EQ(gm->GameEnded(), c.ends) << static_cast<int>(c.state) << "/" << static_cast<int>(c.block);
  }
}

// Through the physics step: the trigger under row 0 meets a resting odd-column block of row 0,
// not an even-column one (half a row higher).
TEST_F(GameManagerTest, DeadLineTriggerReachesRowZeroOfTheOddColumns) {
  Board({{0, 0, 2}, {2, 0, 2}, {4, 0, 2}});
  runner.Tick(2);
  EXPECT_FALSE(gm->GameEnded());
  Board({{3, 0, 2}});
  runner.Tick(2);
  EXPECT_TRUE(gm->GameEnded());
}

TEST_F(GameManagerTest, MapUpLiftsASunkBoardButNeverAboveRest) {
  gm->Places().mapParent->SetAnchoredPosition({0, -500});
  gm->MapUp(60);
  EXPECT_FLOAT_EQ(gm->MapOffset(), -440);
  gm->MapUp(724);
  EXPECT_FLOAT_EQ(gm->MapOffset(), 0);
}

TEST_F(GameManagerTest, DriftSinksOnlyAStalledBoard) {
  Board({{2, 6, 1}});
  gm->SetUpState(GameState::CHECK);  // a turn in progress never sinks
  runner.RunSeconds(30);
  EXPECT_FLOAT_EQ(gm->MapOffset(), 0);
  // Shooting every 20 s keeps the board up: every landing lifts it back.
  for (int shot = 0; shot < 4; ++shot) {
    runner.RunSeconds(20);
    EXPECT_FALSE(gm->GameEnded());
    Shoot(shot % 2 ? 1 : 3, 6, 5 + shot);
    EXPECT_GE(gm->MapOffset(), 0 - 1e-3f);
  }
  // Stalling for a minute sinks it to the end (and, without the result screen, a new game starts).
  EXPECT_FALSE(gm->GameEnded());
  runner.RunSeconds(61);
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Game Over"), sounds.end());
}

TEST_F(GameManagerTest, WarningFollowsTheLowestDrawnRow) {
  Board({{2, 6, 1}});
  runner.Tick();
  EXPECT_FALSE(gm->Warning());
  Board({{1, 6, 1}, {1, 5, 2}, {1, 4, 3}, {1, 3, 4}, {1, 2, 5}});  // lastRow 1
  runner.Tick();
  EXPECT_TRUE(gm->Warning());
  EXPECT_FLOAT_EQ(gm->Services().musicPitch(), 1.5f);
  EXPECT_FLOAT_EQ(SoundManager::Instance->bgmSource->pitch, 1.5f);
  EXPECT_TRUE(gm->Places().waringObj->activeSelf());
  EXPECT_TRUE(gm->Places().line1->isPlaying());
  Board({{2, 6, 1}});
  runner.Tick();
  EXPECT_FALSE(gm->Warning());
  EXPECT_FLOAT_EQ(gm->Services().musicPitch(), 1);
}

TEST_F(GameManagerTest, DrawnRowsFollowTheBlocks) {
  Board({});
  EXPECT_EQ(gm->Places().m_Map->lastRow, 6);
  EXPECT_FLOAT_EQ(gm->GetMapPoint(0, 6)->m_Img->fillAmount, 1);  // a new board shows row 6 only
  EXPECT_FLOAT_EQ(gm->GetMapPoint(0, 5)->m_Img->fillAmount, 0);
  Shoot(2, 6, 1);
  EXPECT_EQ(gm->Places().m_Map->lastRow, 5);
  runner.RunSeconds(0.5f);
  for (int x = 0; x < 5; ++x) {
    EXPECT_FLOAT_EQ(gm->GetMapPoint(x, 5)->m_Img->fillAmount, 1);
    EXPECT_FLOAT_EQ(gm->GetMapPoint(x, 4)->m_Img->fillAmount, 0);
  }
  // From lastRow 2 back to 5: rows 2, 3 and 4 close together.
  gm->Places().m_Map->lastRow = 2;
  gm->Places().m_Map->DrawMap();
  gm->Places().m_Map->SetMapCloseAndOpen(true);
  EXPECT_EQ(gm->Places().m_Map->lastRow, 5);
  runner.RunSeconds(0.15f);
  for (int y : {2, 3, 4}) EXPECT_FLOAT_EQ(gm->GetMapPoint(0, y)->m_Img->fillAmount, 0) << y;
  EXPECT_FLOAT_EQ(gm->GetMapPoint(0, 5)->m_Img->fillAmount, 1);
}

TEST_F(GameManagerTest, ClearRecyclesEveryBlockAndKeepsTheCeiling) {
  Board({{2, 6, 1}, {1, 5, 2}, {3, 0, 4}});
  Hexagon* armed = gm->GetMapPoint(2, 6)->m_Hexagon;
  armed->m_Img->raycastTarget = true;
  armed->eventTrigger->AddListener(engine::EventTriggerType::PointerDown, [](const engine::PointerEventData&) {});
  gm->ClearGame();
  EXPECT_TRUE(armed->eventTrigger->triggers.empty());
  EXPECT_FALSE(armed->m_Img->raycastTarget);
  EXPECT_EQ(BlockCount(), 0);
  EXPECT_EQ(gm->State(), GameState::NONE);
  EXPECT_EQ(gm->CollectNum(), 8);
  for (int i = 35; i < 40; ++i) EXPECT_TRUE(gm->GetMapPoint(i)->Use());
  EXPECT_FLOAT_EQ(gm->GetMapPoint(0, 6)->m_Img->fillAmount, 1);
}

// A game cleared while a block's animation runs: the pool hands that block out again looking
// like any new block.
TEST_F(GameManagerTest, ABlockClearedMidAnimationComesBackFromThePoolAsNew) {
  const struct {
    const char* animation;
    std::function<void(Hexagon*)> start;
    std::function<bool(const Hexagon*)> underWay;
  } cases[] = {
      {"the number changer's flash", [&](Hexagon* h) { ASSERT_TRUE(gm->ChangeNumber(h, 3)); },
       [](const Hexagon* h) { return h->effect->activeSelf(); }},
      {"the landing bump", [](Hexagon* h) { h->SizeEffect(); },
       [](const Hexagon* h) { return h->m_TxtTmp->transform().localScale().x > 1.001f; }},
  };
  GameDataManager::Instance->gameData.changer.SetInt(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animation);
    gm->ClearGame();
    Board({{2, 6, 1}});
    Hexagon* block = gm->GetMapPoint(2, 6)->m_Hexagon;
    c.start(block);
    runner.RunSeconds(0.1f);
    ASSERT_TRUE(c.underWay(block));
    gm->ClearGame();
    Hexagon* again = gm->PlaceBlock({Index(2, 6), 1, true, false});
    ASSERT_EQ(again, block) << "the oldest ready copy";
    EXPECT_FALSE(again->effect->activeSelf());
    EXPECT_EQ(again->m_TxtTmp->transform().localScale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(again->transform().sizeDelta(), gm->Look().hexagonSize);
  }
}

}  // namespace

namespace {

TEST_F(GameManagerTest, NumberRangeGrowsWithBigMergesAndNeverShrinks) {
  struct Case {
    int range, produced, expected;
  };
  const Case cases[] = {{5, 256, 5}, {5, 512, 6}, {6, 512, 6}, {5, 1024, 7}, {6, 1024, 7},
                        {7, 512, 7}, {8, 1024, 8}, {4, 512, 6}};
  for (const Case& c : cases) {
    gm->Places().m_Shooter->numRange = c.range;
    gm->NumRangeChange(c.produced);
    EXPECT_EQ(gm->Places().m_Shooter->numRange, c.expected) << c.range << " after " << c.produced;
  }
}

}  // namespace

namespace {

TEST_F(GameManagerTest, BrokenBlocksLeaveDebrisPushedUpAndAside) {
  Board({{0, 0, 3}, {1, 0, 20}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {2, 6, 2}});
  gm->BreakLine(0);
  EXPECT_EQ(BlockCount(), 1);
  int debris = 0;
  for (auto* b : gm->transform().gameObject()->GetComponentsInChildren<BreakHexagon>(false)) {
    ++debris;
    EXPECT_NEAR(b->impulse.Length(), 7, 1e-4f);
    EXPECT_GE(b->impulse.y, 7 / std::sqrt(2.0f) - 1e-4f);
    EXPECT_FLOAT_EQ(b->torque, 10);
    EXPECT_GT(b->m_rb->velocity.y, 0);
  }
  EXPECT_EQ(debris, 5);
  EXPECT_EQ(gm->Score(), 0);
  runner.RunSeconds(2.1f);
  EXPECT_TRUE(gm->transform().gameObject()->GetComponentsInChildren<BreakHexagon>(false).empty());
}

}  // namespace

namespace {

TEST_F(GameManagerTest, BestScoreIsStoredAtTheEndAndShownOncePerGame) {
  // No stored best yet: passing 0 shows nothing, the end stores the score.
  Board({{2, 6, 1}});
  gm->SetUpBestScoreInit(0);
  Shoot(2, 5, 1);
  EXPECT_FALSE(gm->BestScoreShow());
  gm->EndGame();
  EXPECT_EQ(gm->Services().BestScore(), 8);

  // A stored best of 500: going past it shows the display once.
  gm->StartNormalGame();
  gm->Services().SetBestScore(500);
  gm->SetUpBestScoreInit(500);
  Board({{2, 6, 8}});
  gm->SetUpScore(0);
  Shoot(2, 5, 8);  // 1024
  EXPECT_TRUE(gm->BestScoreShow());
  runner.Tick();
  EXPECT_EQ(gm->State(), GameState::EFFECT);  // the reward pop-up holds the game until its claim
  EXPECT_TRUE(gm->BestScoreFlag());
}

TEST_F(GameManagerTest, ARetryStoresTheBestBeforeTheNextGameReadsIt) {
  // The first game of a player with no best: its 8 is stored by the retry, and the next game
  // must start from that best, so its lower 4 does not replace it at its end.
  gm->StartNormalGame();
  Board({{2, 6, 1}});
  gm->SetUpBestScoreInit(0);
  Shoot(2, 5, 1);
  ASSERT_EQ(gm->Score(), 8);
  gm->RetryGame();
  EXPECT_EQ(gm->Services().BestScore(), 8);
  EXPECT_EQ(gm->BestScoreInit(), 8);

  Board({{2, 6, 0}});
  gm->SetUpScore(0);
  Shoot(2, 5, 0);
  ASSERT_EQ(gm->Score(), 4);
  gm->EndGame();
  EXPECT_EQ(gm->Services().BestScore(), 8);
}

TEST_F(GameManagerTest, CollectionCountsOnlyInNormal) {
  for (GameMode mode : {GameMode::NORMAL, GameMode::TOURNAMENT}) {
    gm->SetMode(mode);
    gm->SetUpTimeLeft(180);  // a round in progress
    gm->SetUpCollectNum(8);
    const int before = gm->Services().CollectionCount(9);
    Board({{2, 6, 8}});
    Shoot(2, 5, 8);
    EXPECT_EQ(LevelAt(2, 6), 9);
    EXPECT_EQ(gm->Services().CollectionCount(9) - before, mode == GameMode::NORMAL ? 1 : 0);
    EXPECT_EQ(gm->CollectNum(), mode == GameMode::NORMAL ? 9 : 8);
  }
}

TEST_F(GameManagerTest, TournamentClockRunsInPlayAndEndsTheRound) {
  gm->SetMode(GameMode::TOURNAMENT);
  gm->GameStart();
  EXPECT_FLOAT_EQ(gm->TimeLeft(), 180);
  EXPECT_EQ(gm->Places().m_Shooter->numRange, 7);  // a tournament starts with the full range
  gm->SetUpState(GameState::PAUSE);
  runner.RunSeconds(10);
  EXPECT_FLOAT_EQ(gm->TimeLeft(), 180);
  gm->SetUpState(GameState::CHECK);
  runner.RunSeconds(181);
  EXPECT_FLOAT_EQ(gm->TimeLeft(), 0);
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Game Over"), 1);
}

// A round's best changes only through the server's verdict: an end without one (no round
// recorded here) keeps it, whatever the score.
TEST_F(GameManagerTest, TournamentEndKeepsTheRoundsBestAndBurstsEverything) {
  auto* backend = BackendManager::Instance;
  gm->SetMode(GameMode::TOURNAMENT);
  gm->SetRound(2);
  backend->round2.SetInt(300);
  for (int value : {200, 0, 450}) {
    gm->SetUpGameEnded(false);
    Board({{2, 6, 1}, {1, 0, 2}});
    gm->SetUpScore(value);
    gm->EndGame();
    EXPECT_EQ(gm->State(), GameState::GAMEOVER);
    EXPECT_EQ(BlockCount(), 0);
  }
  EXPECT_EQ(backend->round2.GetInt(), 300);
  EXPECT_EQ(backend->round1.GetInt(), 0);
}

}  // namespace

namespace {

TEST_F(GameManagerTest, ShakeMovesTheHudOnceAtATimeAndBringsItBack) {
  auto& tweens = runner.scene().tweens();
  const size_t before = tweens.activeCount();
  gm->ShakeMap();
  gm->ShakeMap();  // already shaking: nothing more
  EXPECT_TRUE(tweens.IsTweening(gm->Places().gameUITran));
  EXPECT_EQ(tweens.activeCount(), before + 1);
  runner.RunSeconds(0.3f);
  EXPECT_FALSE(tweens.IsTweening(gm->Places().gameUITran));
  EXPECT_EQ(gm->Places().gameUITran->anchoredPosition(), engine::Vec2(0, 0));
}

}  // namespace
