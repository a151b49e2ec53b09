/*
 * Checks how equal blocks merge, how a chain adds up within one turn, and how blocks left without
 * support rise. Some tests lay out a board as x, y and level, fire one block into a cell and read
 * the outcome; others call CheckM2, Change, MarkHanging or CheckMove directly to isolate one stage
 * of the turn. Level n stands for the value 2^(n+1), so level 0 is a 2 and level 2 an 8. Results
 * are read from the cells, the turn's combo, the score, the coins and the list of sounds asked
 * for.
 */
#include <algorithm>

#include "BoardFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "screens/GameUI.h"
#include "services/SequenceManager.h"
#include "services/SoundManager.h"

namespace {

using MergeTest = BoardFixture;

TEST_F(MergeTest, NeighbourRuleFollowsTheColumnParity) {
  struct Case {
    int x, y;
    std::array<std::pair<int, int>, 6> expected;  // TOPLEFT, TOP, TOPRIGHT, BOTTOMLEFT, BOTTOM, BOTTOMRIGHT
  };
  // Both diagonals shift with the column: TOPLEFT of (2,3) is (1,4), one row up, while TOPLEFT of
  // (1,3) is (0,3), in the same row. A pair of -1 means there is no cell in that direction, as at
  // the left edge for (0,2) and under row 0 for (4,0).
  const Case cases[] = {
      {2, 3, {{{1, 4}, {2, 4}, {3, 4}, {1, 3}, {2, 2}, {3, 3}}}},
      {1, 3, {{{0, 3}, {1, 4}, {2, 3}, {0, 2}, {1, 2}, {2, 2}}}},
      {0, 2, {{{-1, -1}, {0, 3}, {1, 3}, {-1, -1}, {0, 1}, {1, 2}}}},
      {4, 0, {{{3, 1}, {4, 1}, {-1, -1}, {3, 0}, {-1, -1}, {-1, -1}}}},
  };
  for (const Case& c : cases)
    for (int d = 0; d < 6; ++d) {
      // The loop number is cast straight to MergeCheck, so the columns of the table must keep the
      // order of that enum.
      const MapPoint* p = gm->GetTargetMapPoint(c.x, c.y, static_cast<MergeCheck>(d));
      const auto [ex, ey] = c.expected[d];
      if (ex < 0) {
        EXPECT_EQ(p, nullptr) << c.x << "," << c.y << " dir " << d;
      } else {
        ASSERT_NE(p, nullptr) << c.x << "," << c.y << " dir " << d;
        // Cells are numbered row by row with five to a row, so (2,4) is 2 + 4 * 5 = 22.
        EXPECT_EQ(p->index, ex + ey * 5) << c.x << "," << c.y << " dir " << d;
      }
    }
  // A row-6 cell's TOP is a ceiling cell: occupied, hanging, holding nothing.
  const MapPoint* ceiling = gm->GetTargetMapPoint(3, 6, MergeCheck::TOP);
  ASSERT_NE(ceiling, nullptr);
  EXPECT_TRUE(ceiling->Use());
  EXPECT_TRUE(ceiling->top);
  EXPECT_EQ(ceiling->m_Hexagon, nullptr);
}

// The fired 8 lands under a resting 8 and the result appears in the upper cell as a 16, level 3.
// The cell it landed in must become free again, in its layer as well as in Use(), or it would
// still count as occupied.
TEST_F(MergeTest, UpperPartnerTakesTheMergeOver) {
  Board({{2, 6, 2}});
  Shoot(2, 5, 2);
  EXPECT_EQ(LevelAt(2, 6), 3);
  EXPECT_EQ(LevelAt(2, 5), -1);
  EXPECT_FALSE(gm->GetMapPoint(2, 5)->Use());
  EXPECT_EQ(gm->GetMapPoint(2, 5)->gameObject()->layer, MapPoint::kFreeLayer);
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 1);
}

TEST_F(MergeTest, LowerPartnerIsAbsorbedByTheLandedBlock) {
  // The level 0 block at (2,6) only gives the landed block something to hang from; its level
  // differs, so it cannot take the merge over as an upper partner would.
  Board({{2, 6, 0}, {2, 4, 2}});
  Shoot(2, 5, 2);
  EXPECT_EQ(LevelAt(2, 5), 3);
  EXPECT_EQ(LevelAt(2, 4), -1);
  EXPECT_EQ(LevelAt(2, 6), 0);
}

TEST_F(MergeTest, ThreeEqualBlocksMakeTwoLevelsUpInOneStep) {
  // Two resting 2s at the fired block's BOTTOMLEFT and BOTTOMRIGHT (column 2 is even).
  Board({{2, 6, 5}, {1, 5, 0}, {3, 5, 0}, {1, 6, 6}, {3, 6, 6}});
  // The score is compared as a difference, so the expected 8 is what this one merge adds: the
  // value of the resulting block, not the sum of two separate merges.
  const int scoreBefore = gm->Score();
  Shoot(2, 5, 0);
  EXPECT_EQ(LevelAt(2, 5), 2);  // three 2s make 8
  EXPECT_EQ(LevelAt(1, 5), -1);
  EXPECT_EQ(LevelAt(3, 5), -1);
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 1);
  EXPECT_EQ(gm->Score() - scoreBefore, 8);
}

// The fired 4 joins the 4 at (2,4) to make 8, that joins the 8 at (2,5) to make 16, and that joins
// the 16 at (2,6) to make 32. Each result lands beside its next equal, so one shot gives three
// steps, and each step scores the value it makes.
TEST_F(MergeTest, ChainClimbsAndCountsItsCombo) {
  Board({{2, 6, 3}, {2, 5, 2}, {2, 4, 1}});
  Shoot(2, 3, 1);
  EXPECT_EQ(LevelAt(2, 6), 4);  // 32
  EXPECT_EQ(BlockCount(), 1);
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 3);
  EXPECT_EQ(gm->Score(), 8 + 16 + 32);
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Merge"), 3);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "3Comb"), 1);
  EXPECT_EQ(gm->State(), GameState::SHOOT);
  // Heard, not only asked for.
  const auto played = runner.scene().audio().headless()->PlayedClips();
  EXPECT_EQ(std::count(played.begin(), played.end(), "3Comb"), 1);
  // The merge pulses left the sequence registry as they ended.
  EXPECT_TRUE(gm->Sequences().m_Liset_Sequence.empty());
}

TEST_F(MergeTest, TurnWithoutMergesPlaysNoComboSound) {
  Board({{2, 6, 3}});
  Shoot(2, 5, 0);
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 0);
  // Searching for the common part "Comb" rules out the sound of each combo length at once.
  for (const auto& s : SoundManager::Instance->asked) EXPECT_EQ(s.find("Comb"), std::string::npos) << s;
  EXPECT_EQ(BlockCount(), 2);
}

TEST_F(MergeTest, CoinsArePaidOncePerCoin) {
  gm->SetUpBoard({{Index(2, 6), 1, true}});
  gm->SetUpState(GameState::SHOOT);
  const int start = gm->Services().Coins();
  Shoot(2, 5, 1, true);  // the absorbed lower block and the survivor both carry one
  // Two coins are in play, one on the resting block and one on the fired block, and each is worth
  // 10.
  EXPECT_EQ(gm->Services().Coins() - start, 20);
  EXPECT_TRUE(runner.prefs().HasKey("data"));  // saved at once
  runner.RunSeconds(0.6f);  // the two coins' flights to the counter
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Get Gold"), 2);
  // The counter text is read only after the flights have had time to end, while the balance above
  // was already raised when the turn settled.
  EXPECT_EQ(GameUI::Instance->coinTxt->text, std::to_string(start + 20));
  const Hexagon* survivor = gm->GetMapPoint(2, 6)->m_Hexagon;
  ASSERT_NE(survivor, nullptr);
  EXPECT_FALSE(survivor->hasCoin);
  EXPECT_FALSE(survivor->coinImg->gameObject()->activeSelf());
  // A later merge of the survivor pays nothing more.
  Shoot(2, 5, 2);
  // The first merge left a level 2 block at (2,6), so the level 2 shot does merge with it. The
  // total stays at 20 because the survivor's coin flag was cleared when it was paid.
  EXPECT_EQ(gm->Services().Coins() - start, 20);
}

// One step on the board alone: the partners leave, the survivor takes their levels and every coin,
// and the step says what it did; score, combo and coins are the controller's (Merged), not the
// block's.
TEST_F(MergeTest, AMergeStepReportsWhatItDidAndLeavesTheRestToTheController) {
  struct Case {
    const char* name;
    std::vector<BoardBlock> board;  // the survivor is the block at (2, 5)
    std::vector<MergeCheck> absorbed;
    int coins, level, value;
  };
  // The survivor gains one level per partner: two partners at level 3 give 3 + 2 = 5, which is
  // worth 64. Coins are counted from the partners and the survivor alike.
  const Case cases[] = {
      {"one partner above", {{Index(2, 6), 1}, {Index(2, 5), 1}}, {MergeCheck::TOP}, 0, 2, 8},
      {"two partners, one with a coin",
       {{Index(2, 6), 0, true}, {Index(2, 5), 0}, {Index(1, 5), 0}},
       {MergeCheck::TOP, MergeCheck::BOTTOMLEFT}, 1, 2, 8},
      {"the survivor's own coin", {{Index(2, 6), 3}, {Index(2, 5), 3, true}, {Index(2, 4), 3}},
       {MergeCheck::TOP, MergeCheck::BOTTOM}, 1, 5, 64},
  };
  for (const Case& c : cases) {
    gm->SetUpBoard(c.board);
    gm->SetUpState(GameState::CHECK);
    const int score = gm->Score(), coins = gm->Services().Coins();
    Hexagon* survivor = gm->GetMapPoint(2, 5)->m_Hexagon;
    // CheckM2 finds the partners and returns their number, and Change then carries out the merge,
    // so the two are called in this order.
    ASSERT_EQ(survivor->CheckM2(), static_cast<int>(c.absorbed.size())) << c.name;
    const MergeStep step = survivor->Change();
    EXPECT_EQ(step.absorbed, c.absorbed) << c.name;
    EXPECT_EQ(step.coins, c.coins) << c.name;
    EXPECT_EQ(step.level, c.level) << c.name;
    EXPECT_EQ(step.value, c.value) << c.name;
    EXPECT_EQ(LevelAt(2, 5), c.level) << c.name;
    EXPECT_FALSE(survivor->hasCoin) << c.name;
    EXPECT_EQ(BlockCount(), static_cast<int>(c.board.size() - c.absorbed.size())) << c.name;
    // Score, combo and coin balance must stand still here; if the block changed them too, the
    // controller would count the same step twice.
    EXPECT_EQ(gm->Score(), score) << c.name;
    EXPECT_EQ(gm->Turn().combo(), 0) << c.name;
    EXPECT_EQ(gm->Services().Coins(), coins) << c.name;
  }
}

TEST_F(MergeTest, BlocksMovingOrMergingAreNoPartners) {
  Board({{2, 6, 1}, {2, 5, 1}});
  Hexagon* lower = gm->GetMapPoint(2, 5)->m_Hexagon;
  Hexagon* upper = gm->GetMapPoint(2, 6)->m_Hexagon;
  // The levels stay equal throughout, so only the state of the upper block can make CheckM2 return
  // 0. Setting it back to NONE afterwards shows that the pair would otherwise merge.
  for (HexagonState busy : {HexagonState::MOVE, HexagonState::MERGE}) {
    upper->m_State = busy;
    EXPECT_EQ(lower->CheckM2(), 0);
  }
  upper->m_State = HexagonState::NONE;
  EXPECT_EQ(lower->CheckM2(), 1);
  EXPECT_TRUE(lower->top);
}

// The marking of what still hangs: not a flood fill, it never climbs from a block to the one above.
TEST_F(MergeTest, SettlingLeavesUnmarkedWhatTheMarkingCannotReach) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> blocks;
    std::vector<std::pair<int, int>> unmarked;
  };
  // In the second case the only neighbour of (0,5) is (0,4) below it, which is itself marked, yet
  // the mark does not pass upward. In the third case each block is the BOTTOMLEFT neighbour of the
  // one before, so the mark reaches the whole chain.
  const Case cases[] = {
      {"gap under (2,6)", {{2, 6, 0}, {2, 4, 1}}, {{2, 4}}},
      {"(0,5) hangs only from below",
       {{2, 6, 0}, {2, 5, 1}, {2, 4, 2}, {1, 4, 3}, {0, 4, 4}, {0, 5, 5}},
       {{0, 5}}},
      {"sideways chain from the ceiling", {{3, 6, 0}, {2, 5, 1}, {1, 5, 2}, {0, 4, 3}}, {}},
  };
  for (const Case& c : cases) {
    Board(c.blocks);
    // The marking is run by itself, without CheckMove, so the blocks are still in their starting
    // cells when the marks are read.
    gm->MarkHanging();
    for (const auto& b : c.blocks) {
      const bool expectUnmarked =
          std::find(c.unmarked.begin(), c.unmarked.end(), std::make_pair(b[0], b[1])) != c.unmarked.end();
      EXPECT_EQ(gm->GetMapPoint(b[0], b[1])->top, !expectUnmarked) << c.name << " at " << b[0] << "," << b[1];
    }
  }
}

}  // namespace

namespace {

// What the marking leaves unmarked rises to the free cell under whatever it meets above.
TEST_F(MergeTest, UnmarkedBlocksRiseToTheFreeCellAbove) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> blocks;
    std::pair<int, int> from, to;
  };
  const Case cases[] = {
      {"(2,4) under (2,6)", {{2, 6, 0}, {2, 4, 1}}, {2, 4}, {2, 5}},
      {"(0,5) hanging only from below",
       {{2, 6, 0}, {2, 5, 1}, {2, 4, 2}, {1, 4, 3}, {0, 4, 4}, {0, 5, 5}},
       {0, 5},
       {0, 6}},
  };
  for (const Case& c : cases) {
    Board(c.blocks);
    const int level = LevelAt(c.from.first, c.from.second);
    // The count is taken before CheckMove so that the wait below can tell when this turn has
    // settled, whatever earlier cases added to it.
    const int turns = gm->Turn().settledTurns();
    gm->SetUpState(GameState::CHECK);
    gm->CheckMove();
    EXPECT_EQ(gm->Turn().settledTurns(), turns) << c.name << ": a rise holds the turn open";
    ASSERT_TRUE(runner.RunUntil([&] { return gm->Turn().settledTurns() > turns && gm->IsAtRest(); }, 10)) << c.name;
    EXPECT_EQ(LevelAt(c.from.first, c.from.second), -1) << c.name;
    EXPECT_EQ(LevelAt(c.to.first, c.to.second), level) << c.name;
    // A rise moves a block without merging it, so the number of blocks must not change.
    EXPECT_EQ(BlockCount(), static_cast<int>(c.blocks.size())) << c.name;
    EXPECT_EQ(gm->State(), GameState::SHOOT) << c.name;
  }
}

TEST_F(MergeTest, RisenBlockMergesWhereItArrives) {
  // The fired 4 at (1,5) absorbs the 4 at (2,4), its BOTTOMRIGHT; the 2 at (2,3) then hangs from
  // nothing, rises into (2,4) and merges there with the 2 at (3,5), its TOPRIGHT.
  Board({{1, 6, 6}, {2, 6, 5}, {3, 6, 7}, {2, 5, 4}, {3, 5, 0}, {2, 4, 1}, {2, 3, 0}});
  Shoot(1, 5, 1);
  EXPECT_EQ(LevelAt(1, 5), 2);
  EXPECT_EQ(LevelAt(2, 4), -1);
  EXPECT_EQ(LevelAt(2, 3), -1);
  EXPECT_EQ(LevelAt(3, 5), 1);
  // Seven resting blocks and the fired one make eight, and two merges remove one each, leaving
  // six.
  EXPECT_EQ(BlockCount(), 6);
  // The merge after the rise belongs to the same turn as the first one, so the combo continues to
  // 2 instead of starting again.
  EXPECT_EQ(gm->Turn().lastTurnCombo(), 2);
  const auto& sounds = SoundManager::Instance->asked;
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "2Comb"), sounds.end());
}

}  // namespace

namespace {

TEST_F(MergeTest, TurnEndNamesTheComboSound) {
  // Combos longer than five share the sound of five, which the case of 7 covers.
  const std::pair<int, const char*> cases[] = {{2, "2Comb"}, {3, "3Comb"}, {4, "4Comb"}, {5, "5Comb"}, {7, "5Comb"}};
  for (const auto& [combo, sound] : cases) {
    Board({{2, 6, 1}});
    SoundManager::Instance->asked.clear();
    Hexagon& block = *gm->GetMapPoint(2, 6)->m_Hexagon;
    // Merged is called directly to raise the combo without any real merge. The single block hangs
    // from the ceiling, so CheckMove has nothing to lift and ends the turn at once.
    for (int step = 0; step < combo; ++step) gm->Turn().Merged(block);
    gm->CheckMove();
    EXPECT_EQ(SoundManager::Instance->asked, std::vector<std::string>{sound}) << combo;
    EXPECT_EQ(gm->Turn().lastTurnCombo(), combo);
    // Ending the turn moves the count into lastTurnCombo and resets the running one, so the next
    // turn starts from zero.
    EXPECT_EQ(gm->Turn().combo(), 0);
  }
}

}  // namespace
