// The unfinished game is stored each time a turn settles and after an item has been applied, as
// the pause notice stores it, so that a game ended without that notice resumes from there.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "data/EncDec.h"
#include "data/GameDataManager.h"
#include "data/GameProgressData.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

// Reads the snapshot back from the preferences the way a resumed game would need it, decrypted and
// parsed, and compares it with the live board.
class SettledSnapshotTest : public BoardFixture {
 protected:
  // The stored snapshot, or nothing without one.
  std::optional<GameProgressData> Stored() {
    if (!runner.prefs().HasKey("progress")) return std::nullopt;
    const auto clear = EncDec::TryDecrypt(runner.prefs().GetString("progress"));
    // A missing key is a valid answer, but a snapshot that is present and cannot be decrypted
    // fails the test, so it is not mistaken for nothing stored.
    EXPECT_TRUE(clear);
    return clear ? GameProgressData::FromJson(*clear) : std::nullopt;
  }
  void ExpectStoredBoardIsTheGames(const GameProgressData& d) {
    std::vector<std::pair<int, int>> stored, board;
    for (const HexagonData& h : d.list_Hexagon) stored.emplace_back(h.index, h.num);
    for (const BoardBlock& b : gm->RestingBlocks()) board.emplace_back(b.index, b.num);
    // The two lists may come in different orders, so both are sorted and compared as pairs of cell
    // index and level.
    std::sort(stored.begin(), stored.end());
    std::sort(board.begin(), board.end());
    EXPECT_EQ(stored, board);
    EXPECT_EQ(d.score.GetInt(), gm->Score());
  }
};

TEST_F(SettledSnapshotTest, EachSettledTurnOfANormalGameIsStored) {
  gm->StartNormalGame();
  Board({{0, 6, 2}, {1, 6, 3}});
  EXPECT_FALSE(Stored()) << "nothing is stored before a turn settles";

  Shoot(0, 5, 2);  // merges with (0, 6)
  auto first = Stored();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->state, GameState::SHOOT);
  EXPECT_GT(first->score.GetInt(), 0);
  ExpectStoredBoardIsTheGames(*first);

  Shoot(2, 6, 1);
  auto second = Stored();
  ASSERT_TRUE(second);
  // The level 1 block finds no equal neighbour, so it stays and adds exactly one entry.
  EXPECT_EQ(second->list_Hexagon.size(), first->list_Hexagon.size() + 1) << "the newer turn replaces the older";
  ExpectStoredBoardIsTheGames(*second);
}

// The same kind of merging shot is stored in a normal game, so the mode alone accounts for the
// empty result.
TEST_F(SettledSnapshotTest, ATournamentRoundIsNeverStored) {
  gm->ClearGame();
  gm->SetMode(GameMode::TOURNAMENT);
  gm->GameStart();
  Board({{0, 6, 2}});
  Shoot(0, 5, 2);
  EXPECT_FALSE(Stored());
}

TEST_F(SettledSnapshotTest, TheBoardAfterAHammerIsStoredInItem) {
  UIExtension::DeactivateUI(UIManager::Instance->introUI);
  UIExtension::DeactivateUI(UIManager::Instance->titleUI);
  gm->StartNormalGame();
  GameDataManager::Instance->gameData.hammer.SetInt(2);
  Board({{0, 6, 2}, {1, 6, 3}, {2, 6, 4}});
  gm->SetUpState(GameState::ITEM, GameState::SHOOT);
  gm->HammerTap(gm->GetMapPoint(1, 6)->m_Hexagon);
  // The snapshot is read only once the item has finished and no block is busy.
  ASSERT_TRUE(runner.RunUntil([&] { return !gm->ItemUsing() && !gm->AnyBlockBusy(); }, 10));
  auto stored = Stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->state, GameState::ITEM);
  EXPECT_EQ(stored->previousState, GameState::SHOOT);
  // This shows that the hammer really removed its block; otherwise a snapshot of the untouched
  // board could pass the comparison below.
  EXPECT_EQ(LevelAt(1, 6), -1);
  ExpectStoredBoardIsTheGames(*stored);
}

}  // namespace
