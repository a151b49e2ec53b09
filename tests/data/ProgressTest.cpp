// The unfinished-game snapshot: its stored JSON, reading it back, and what is discarded.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "data/GameProgressManager.h"
#include "data/EncDec.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"

namespace {

// Goes through the holder's own JSON conversion, so the expected texts below do not depend on how
// a score is guarded. The ordered variant keeps members in the order they were written.
std::string ScoreJson(int value) {
  return nlohmann::ordered_json(Y2DataEncrypt(value)).dump();
}

// Every field differs from its default, so a member that is dropped, swapped or left uncleared
// shows up in the comparisons. The two blocks also differ from each other in both flags and in
// state.
GameProgressData TwoBlockGame() {
  GameProgressData d;
  d.state = GameState::SHOOT;
  d.previousState = GameState::FIRSTSHOOT;
  d.score.SetInt(1234);
  d.reviveCount = 2;
  d.bestScoreInit = 900;
  d.bestScoreShow = true;
  d.nextBlock = true;
  d.collectNum = 10;
  d.list_Hexagon = {{12, 3, true, false, HexagonState::NONE}, {30, 9, false, true, HexagonState::MERGE}};
  d.mapPos = {0.1f, -124.75f};
  d.lastRow = 2;
  d.currentNum = 4;
  d.nextNum = 1;
  d.numRange = 6;
  return d;
}

TEST(ProgressJson, DefaultsAndClear) {
  // Not all defaults are zero: collectNum is 8, lastRow 6, nextNum -1 and numRange 5. Clear has to
  // restore these values and not just blank the fields.
  const std::string defaults = R"({"state":0,"previousState":0,"score":)" + ScoreJson(0) +
                               R"(,"reviveCount":0,"bestScoreInit":0,"bestScoreShow":false,"nextBlock":false,)"
                               R"("collectNum":8,"list_Hexagon":[],"mapPos":{"x":0.0,"y":0.0},"lastRow":6,)"
                               R"("currentNum":0,"nextNum":-1,"numRange":5})";
  EXPECT_EQ(GameProgressData().ToJson(), defaults);
  GameProgressData d = TwoBlockGame();
  d.Clear();
  EXPECT_EQ(d.ToJson(), defaults);
}

TEST(ProgressJson, MembersInOrderByteForByte) {
  GameProgressData d;
  d.state = GameState::SHOOT;
  d.previousState = GameState::FIRSTSHOOT;
  d.list_Hexagon = {{12, 3, true, false, HexagonState::NONE}};
  d.currentNum = 2;
  EXPECT_EQ(d.ToJson(), R"({"state":2,"previousState":1,"score":)" + ScoreJson(0) +
                            R"(,"reviveCount":0,"bestScoreInit":0,"bestScoreShow":false,"nextBlock":false,)"
                            R"("collectNum":8,"list_Hexagon":[{"index":12,"num":3,"first":true,"hasCoin":false,)"
                            R"("state":0}],"mapPos":{"x":0.0,"y":0.0},"lastRow":6,"currentNum":2,"nextNum":-1,)"
                            R"("numRange":5})");

  // Floats in their shortest form; every other field where the table puts it.
  EXPECT_EQ(TwoBlockGame().ToJson(),
            R"({"state":2,"previousState":1,"score":)" + ScoreJson(1234) +
                R"(,"reviveCount":2,"bestScoreInit":900,"bestScoreShow":true,"nextBlock":true,"collectNum":10,)"
                R"("list_Hexagon":[{"index":12,"num":3,"first":true,"hasCoin":false,"state":0},)"
                R"({"index":30,"num":9,"first":false,"hasCoin":true,"state":2}],"mapPos":{"x":0.1,"y":-124.75},)"
                R"("lastRow":2,"currentNum":4,"nextNum":1,"numRange":6})");
}

TEST(ProgressJson, ReadsBackWhatItWrote) {
  const GameProgressData d = TwoBlockGame();
  const auto back = GameProgressData::FromJson(d.ToJson());
  ASSERT_TRUE(back);
  // Comparing the two texts covers every stored member at once; the checks after it look at single
  // values directly.
  EXPECT_EQ(back->ToJson(), d.ToJson());
  EXPECT_EQ(back->score.GetInt(), 1234);
  // Exact equality is intended: 0.1f is written as 0.1, and narrowing that number on reading gives
  // the same float again.
  EXPECT_EQ(back->mapPos.x, 0.1f);
  ASSERT_EQ(back->list_Hexagon.size(), 2u);
  EXPECT_EQ(back->list_Hexagon[1].state, HexagonState::MERGE);
  EXPECT_TRUE(back->list_Hexagon[1].hasCoin);

  // Missing members keep their defaults.
  const auto partial = GameProgressData::FromJson(R"({"state":6,"list_Hexagon":[{"index":3}]})");
  ASSERT_TRUE(partial);
  // Enum values are stored as numbers, so the 6 in the text is PAUSE.
  EXPECT_EQ(partial->state, GameState::PAUSE);
  EXPECT_EQ(partial->nextNum, -1);
  EXPECT_EQ(partial->collectNum, 8);
  ASSERT_EQ(partial->list_Hexagon.size(), 1u);
  EXPECT_EQ(partial->list_Hexagon[0].index, 3);
  EXPECT_FALSE(partial->list_Hexagon[0].first);
}

TEST(ProgressJson, UnreadableTexts) {
  // Wrong shapes and wrong types stand beside values just out of range: 2147483648 is one more
  // than a 32-bit int holds, 1e300 does not fit a float, and 1.5 is no cell index. Numbers outside
  // an enum are refused rather than cast.
  const char* texts[] = {
      "",
      "not json",
      "[1,2]",
      R"({"state":"2"})",
      R"({"state":9})",
      R"({"state":-1})",
      R"({"reviveCount":2147483648})",
      R"({"bestScoreShow":1})",
      R"({"list_Hexagon":{}})",
      R"({"list_Hexagon":[5]})",
      R"({"list_Hexagon":[{"state":3}]})",
      R"({"list_Hexagon":[{"index":1.5}]})",
      R"({"mapPos":[0,0]})",
      R"({"mapPos":{"x":1e300}})",
      R"({"score":7})",
      R"({"score":{"data":1,"check":2}})",  // an edited guarded pair
      R"({"state":2)",
  };
  for (const char* text : texts) {
    // A new string for each text, so a message left by the previous one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(GameProgressData::FromJson(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// The board is 5 by 8, cells 0 to 39, but blocks may stand only on 0 to 34: the last five cells,
// from 35 on, are refused. The first snapshot uses both ends of that range.
TEST(ProgressBoard, BlocksOnTheirOwnPlayableCellAndRowsAndLevelsInRange) {
  GameProgressData d = TwoBlockGame();
  d.list_Hexagon = {{0, 0, true, false, HexagonState::NONE}, {34, 17, true, false, HexagonState::NONE}};
  EXPECT_TRUE(d.FitsBoard(5, 8));
  // The low ends that still fit: lastRow 0, and nextNum -1, which is allowed for the next block
  // but not for the current one.
  d.lastRow = 0;
  d.nextNum = -1;
  EXPECT_TRUE(d.FitsBoard(5, 8));
  // Works on a copy, because d stays the good base from which the failing cases are built.
  GameProgressData top = d;  // the highest levels a game keeps
  top.list_Hexagon.push_back({7, kTopLevel, true, false, HexagonState::NONE});
  top.currentNum = top.nextNum = kTopLevel;
  // The range may be one more than the top level, while a level itself may not go past it.
  top.numRange = kTopLevel + 1;
  EXPECT_TRUE(top.FitsBoard(5, 8));
  const HexagonData* none = nullptr;
  // Cell 34 already holds a block in the base snapshot, so "twice" fails for the shared cell
  // although its index and level are fine.
  const HexagonData offLow{-1, 0, true, false, HexagonState::NONE}, ceiling{35, 0, true, false, HexagonState::NONE},
      offHigh{40, 0, true, false, HexagonState::NONE}, twice{34, 2, true, false, HexagonState::NONE},
      negative{7, -3, true, false, HexagonState::NONE}, aboveTop{7, 31, true, false, HexagonState::NONE};
  // Each row breaks one rule and keeps the other values acceptable. A null block means the fault
  // lies in the numbers. The launcher message prints current, next and range together, so a row
  // such as "0, -2 of 5" names all three.
  const struct {
    const HexagonData* block;
    int lastRow, currentNum, nextNum, numRange;
    const char* reason;
  } cases[] = {
      {&offLow, 6, 0, -1, 5, "cell -1"},
      {&ceiling, 6, 0, -1, 5, "cell 35"},
      {&offHigh, 6, 0, -1, 5, "cell 40"},
      {&twice, 6, 0, -1, 5, "two blocks on cell 34"},
      {&negative, 6, 0, -1, 5, "level -3"},
      {&aboveTop, 6, 0, -1, 5, "level 31"},
      {none, 7, 0, -1, 5, "lastRow 7"},
      {none, -1, 0, -1, 5, "lastRow -1"},
      {none, 6, -1, -1, 5, "launcher levels -1, -1 of 5"},
      {none, 6, 0, -2, 5, "launcher levels 0, -2 of 5"},
      {none, 6, 0, -1, 0, "launcher levels 0, -1 of 0"},
      {none, 6, 31, -1, 5, "launcher levels 31, -1 of 5"},
      {none, 6, 0, 31, 5, "launcher levels 0, 31 of 5"},
      {none, 6, 0, -1, 32, "launcher levels 0, -1 of 32"},
  };
  for (const auto& c : cases) {
    GameProgressData bad = d;
    if (c.block) bad.list_Hexagon.push_back(*c.block);
    bad.lastRow = c.lastRow;
    bad.currentNum = c.currentNum;
    bad.nextNum = c.nextNum;
    bad.numRange = c.numRange;
    std::string error;
    EXPECT_FALSE(bad.FitsBoard(5, 8, &error)) << c.reason;
    // Checking the reason makes sure the snapshot was refused for the rule under test and not for
    // some other one.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(ProgressResume, FreshOrResumedAndTheStateAfterTheOverlay) {
  using S = GameState;
  // ITEM and PAUSE return to the saved previous state, so a pause over FIRSTSHOOT resumes as
  // FIRSTSHOOT. CHECK and EFFECT resume as SHOOT even when the previous state was FIRSTSHOOT.
  const struct {
    S saved, savedPrevious;
    bool resumable;
    S previous;
  } cases[] = {
      {S::NONE, S::NONE, false, S::SHOOT},         {S::REVIVE, S::SHOOT, false, S::SHOOT},
      {S::GAMEOVER, S::SHOOT, false, S::SHOOT},    {S::FIRSTSHOOT, S::NONE, true, S::FIRSTSHOOT},
      {S::SHOOT, S::FIRSTSHOOT, true, S::SHOOT},   {S::CHECK, S::FIRSTSHOOT, true, S::SHOOT},
      {S::EFFECT, S::CHECK, true, S::SHOOT},       {S::ITEM, S::FIRSTSHOOT, true, S::FIRSTSHOOT},
      {S::PAUSE, S::SHOOT, true, S::SHOOT},        {S::PAUSE, S::FIRSTSHOOT, true, S::FIRSTSHOOT},
  };
  for (const auto& c : cases) {
    GameProgressData d;
    d.state = c.saved;
    d.previousState = c.savedPrevious;
    EXPECT_EQ(d.Resumable(), c.resumable) << static_cast<int>(c.saved);
    // For rows that cannot be resumed the last column is only a filler and is not compared.
    if (c.resumable) {
      EXPECT_EQ(d.ResumePreviousState(), c.previous) << static_cast<int>(c.saved);
    }
  }
}

// GAMEOVER is saved although such a snapshot is not resumable; that is decided when it is read.
// NONE, a true second argument or the tournament mode each prevent saving on their own.
TEST(ProgressResume, OnlyANormalGameInProgressIsSaved) {
  EXPECT_TRUE(GameProgressManager::ShouldSave(GameState::SHOOT, false, GameMode::NORMAL));
  EXPECT_TRUE(GameProgressManager::ShouldSave(GameState::GAMEOVER, false, GameMode::NORMAL));
  EXPECT_FALSE(GameProgressManager::ShouldSave(GameState::NONE, false, GameMode::NORMAL));
  EXPECT_FALSE(GameProgressManager::ShouldSave(GameState::SHOOT, true, GameMode::NORMAL));
  EXPECT_FALSE(GameProgressManager::ShouldSave(GameState::SHOOT, false, GameMode::TOURNAMENT));
}

struct ProgressStore : ::testing::Test {
  // The log is shared by the whole process, so lines from earlier tests would spoil the checks for
  // an empty log or a single line.
  void SetUp() override { engine::Log::Clear(); }
  // Boots a scene on the stored preferences; its Start loads the snapshot.
  GameProgressManager* Boot() {
    // Assigning the new runner destroys the previous run before the new component is added. A
    // manager pointer from an earlier call is dead from here on.
    runner = std::make_unique<engine::HeadlessRunner>(&prefs);
    auto* m = runner->scene().CreateObject("GameProgressManager")->AddComponent<GameProgressManager>();
    runner->Boot();
    return m;
  }
  // Has to stay above the runner, which uses it by address and is therefore destroyed first.
  engine::MemoryPreferenceStore prefs;
  std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(ProgressStore, SavedEncryptedLoadedNextRunAndCleared) {
  GameProgressManager* m = Boot();
  EXPECT_EQ(GameProgressManager::Instance, m);
  EXPECT_EQ(m->GetProgress().state, GameState::NONE);
  m->SaveProgress(TwoBlockGame());
  const std::string stored = prefs.GetString("progress");
  // A member name in the stored text would mean the snapshot had been written unencrypted.
  EXPECT_EQ(stored.find("list_Hexagon"), std::string::npos);
  EXPECT_EQ(EncDec::TryDecrypt(stored), TwoBlockGame().ToJson());

  // The second run has only the preferences to go on, so this shows that the snapshot was really
  // stored.
  m = Boot();
  EXPECT_EQ(m->GetProgress().ToJson(), TwoBlockGame().ToJson());
  m->ClearProgress();
  EXPECT_FALSE(prefs.HasKey("progress"));
  EXPECT_EQ(m->GetProgress().ToJson(), GameProgressData().ToJson());
  // Neither loading nothing, loading a good snapshot nor clearing it writes to the log.
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(ProgressStore, UnusableSnapshotIsDiscardedWithALogLine) {
  GameProgressData offBoard = TwoBlockGame();
  // Past the 40 cells of the board. The JSON is valid, so this snapshot and the launcher one are
  // refused only by the board check that follows the parsing.
  offBoard.list_Hexagon.push_back({41, 2, true, false, HexagonState::NONE});
  GameProgressData launcher31 = TwoBlockGame();
  launcher31.currentNum = 31;
  const struct {
    std::string stored;
    const char* reason;
  } cases[] = {
      {"not*base64", "not valid cipher text"},
      {EncDec::Encrypt("{\"state\":"), "not a valid snapshot"},
      {EncDec::Encrypt(offBoard.ToJson()), "cell 41"},
      {EncDec::Encrypt(launcher31.ToJson()), "launcher levels 31"},
  };
  // The cases fail in reading order: the cipher, the JSON, then the fit to the board.
  for (const auto& c : cases) {
    // SetUp runs once for the whole test, so each case clears the log itself before its lines are
    // counted.
    engine::Log::Clear();
    prefs.SetString("progress", c.stored);
    GameProgressManager* m = Boot();
    EXPECT_EQ(m->GetProgress().ToJson(), GameProgressData().ToJson()) << c.reason;
    // The defaults have state NONE, so the discarded snapshot leads to a fresh game.
    EXPECT_FALSE(m->GetProgress().Resumable());
    ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.reason;
    EXPECT_NE(engine::Log::Lines()[0].find(c.reason), std::string::npos) << engine::Log::Lines()[0];
    // Nothing stored is lost on the way.
    EXPECT_EQ(prefs.GetString("progress"), c.stored);
  }
}

}  // namespace

// A stored float is the number of the standard library's shortest form (the digits, not the
// layout: "540" and "5.4e+02" store the same double) on every build: a sweep over the float bit patterns (every exponent, many mantissas) and the values
// a game stores.
TEST(ProgressJson, FloatTextIsTheShortestFormThatReadsBack) {
  // Without a precision argument to_chars gives the shortest digits that read back to the same
  // float. It writes no terminator, so one byte of the buffer is kept back for it.
  auto expected = [](float f) {
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, f).ptr = '\0';
    return std::string(text);
  };
  // Picked by hand for the edges: both zeros, the largest float, the smallest normal one and the
  // smallest subnormal one, along with ordinary fractions and whole numbers.
  std::vector<float> values = {0.0f, -0.0f, 0.1f, 0.5f, 1.0f / 3, 2.0f / 3, 16.666666f, 1e-7f, 3.4028235e38f,
                               1.17549435e-38f, 1e-45f, 540.0f, -12.75f, 123456.79f, 0.3f, 7.0e-3f};
  // 0x7f800000 is the bit pattern of infinity, so staying below it keeps every value finite. The
  // step works out as 10695, which gives about 200,000 patterns, each tried with both signs.
  for (uint32_t bits = 0; bits < 0x7f800000u; bits += 0x7f800000u / 200003) {
    float f;
    // Copying the bytes reads the bits as a float without the undefined behaviour of a pointer
    // cast.
    std::memcpy(&f, &bits, sizeof f);
    values.push_back(f);
    values.push_back(-f);
  }
  for (float f : values) {
    SCOPED_TRACE(expected(f));
    // Parsed as doubles, not floats: 0.1 and 0.10000000149 are the same float but different
    // doubles, so surplus digits fail here.
    EXPECT_EQ(std::strtod(ShortestFloatText(f).c_str(), nullptr), std::strtod(expected(f).c_str(), nullptr));
  }
}
