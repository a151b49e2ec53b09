// The order-statistic index against a plainly sorted list, through enough moves to split and
// empty many blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "server/core/RankIndex.h"

using vorrel::server::PlacedBefore;
using vorrel::server::RankEntry;
using vorrel::server::RankIndex;

namespace {

// The map is ordered by account id, so its entries are copied and sorted with PlacedBefore to get
// the places the index must report.
std::vector<RankEntry> Sorted(const std::map<int64_t, RankEntry>& model) {
  std::vector<RankEntry> all;
  for (const auto& [id, e] : model) all.push_back(e);
  std::sort(all.begin(), all.end(), PlacedBefore);
  return all;
}

// A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const RankIndex& index, const std::map<int64_t, RankEntry>& model, std::mt19937& rng) {
  auto all = Sorted(model);
  ASSERT_EQ(index.Size(), all.size());
  for (int k = 0; k < 50 && !all.empty(); ++k) {
    size_t place = rng() % all.size();
    ASSERT_EQ(index.Rank(all[place].account), place);
    auto page = index.Page(place, 7);
    // The last page is cut short: with 10 entries, place 6 gives 4 instead of 7.
    ASSERT_EQ(page.size(), std::min<size_t>(7, all.size() - place));
    for (size_t i = 0; i < page.size(); ++i) ASSERT_EQ(page[i].account, all[place + i].account);
  }
}

}  // namespace

TEST(RankIndex, MatchesASortedListThroughInsertsMovesAndRemovals) {
  // The fixed seed makes a failing run repeat exactly.
  std::mt19937 rng(7);
  RankIndex index;
  std::map<int64_t, RankEntry> model;
  int64_t seq = 0;
  for (int step = 0; step < 30000; ++step) {
    int64_t account = 1 + static_cast<int64_t>(rng() % 4000);
    if (rng() % 10 == 0) {
      // The account may not be in the index; removing it must then change nothing, as with the
      // map.
      index.Remove(account);
      model.erase(account);
    } else {
      int64_t value = static_cast<int64_t>(rng() % 50);  // many ties
      // A fresh sequence for each Set means no two entries tie on both value and sequence. The
      // account id as last tie-break is tested separately below.
      ++seq;
      index.Set(account, value, seq);
      model[account] = {value, seq, account};
    }
    if (step % 3000 == 0) ExpectSame(index, model, rng);
  }
  ExpectSame(index, model, rng);
  // Equal value and sequence fall back to the account id.
  RankIndex ties;
  ties.Load({{5, 1, 30}, {5, 1, 10}, {5, 1, 20}, {9, 4, 40}});
  EXPECT_EQ(ties.Rank(40), 0u);
  EXPECT_EQ(ties.Rank(10), 1u);
  EXPECT_EQ(ties.Rank(30), 3u);
  EXPECT_FALSE(ties.Rank(99).has_value());
  // Four entries fill places 0 to 3, so 4 is the first place past the end.
  EXPECT_TRUE(ties.Page(4, 10).empty());
  for (auto account : {40, 10, 20, 30}) ties.Remove(account);
  EXPECT_EQ(ties.Size(), 0u);
  // An index emptied by removals must still take new entries.
  ties.Set(1, 1, 1);
  EXPECT_EQ(ties.Rank(1), 0u);
}
