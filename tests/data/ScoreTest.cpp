// The score model: what it announces for each change, measured against the stored best.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameData.h"
#include "data/Score.h"

namespace {

TEST(Score, EachChangeIsAnnouncedOnceWithTheScoreBeforeAndTheBest) {
  struct Case {
    const char* what;
    void (*change)(Score&);
    // In order: previous, score, best, counted, pastBest. Adding 64 to 120 gives 184, past 150,
    // yet pastBest is expected only when the points count; best stays 150 even then, so announcing
    // a change doesn't raise the stored best.
    Score::Change told;
  };
  // Each starts at 120 with a stored best of 150.
  const Case cases[] = {
      {"points under the best", [](Score& s) { s.Add(16, true); }, {120, 136, 150, true, false}},
      {"points past the best", [](Score& s) { s.Add(64, true); }, {120, 184, 150, true, true}},
      {"level with the best is not past it", [](Score& s) { s.Add(30, true); }, {120, 150, 150, true, false}},
      {"past it, not counted against it", [](Score& s) { s.Add(64, false); }, {120, 184, 150, true, false}},
      {"a new game", [](Score& s) { s.Set(0); }, {120, 0, 150, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData data;
    data.bestScore.SetInt(150);
    Score score(data);
    score.Set(120);
    std::vector<Score::Change> told;
    // Following starts after Set(120), so the set-up change isn't among those told. The handle is
    // kept in a local to last through the change below.
    Score::Following f = score.Follow([&](const Score::Change& n) { told.push_back(n); });
    c.change(score);
    // Stops this test here on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(told.size(), 1u);
    const Score::Change& n = told.front();
    EXPECT_EQ(n.previous, c.told.previous);
    EXPECT_EQ(n.score, c.told.score);
    EXPECT_EQ(n.best, c.told.best);
    EXPECT_EQ(n.counted, c.told.counted);
    EXPECT_EQ(n.pastBest, c.told.pastBest);
    EXPECT_EQ(score.value(), c.told.score) << "announced after the score holds its new value";
  }
}

TEST(Score, TheBestIsTheStoredOneWheneverItIsRead) {
  GameData data;
  Score score(data);
  // Stored after the Score is built, so a best copied at construction would fail both checks
  // below.
  data.bestScore.SetInt(40);  // a load or a game's end replaces the stored best
  EXPECT_EQ(score.best(), 40);
  EXPECT_TRUE(score.Add(41, true).pastBest);
}

}  // namespace
