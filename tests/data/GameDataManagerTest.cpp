// The player records: their stored forms, the start-up load, the flags and the rate counter,
// and what a corrupt stored record does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/EncDec.h"
#include "data/Extentions.h"
#include "data/GameDataManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/codec/Codec.h"

using namespace engine;

namespace {

// A scene holding only the store; the preferences are filled before it boots.
struct StoreFixture : ::testing::Test {
  // Declared before the runner, which is given its address: members are destroyed in reverse
  // order, so the store outlives every scene built on it.
  MemoryPreferenceStore prefs;
  std::unique_ptr<HeadlessRunner> runner;

  // Call it again to play the next app run on the same preferences. The returned reference belongs
  // to the scene, so the next call leaves it dangling.
  GameDataManager& Boot() {
    runner.reset();  // the previous run's scene goes first, as when the app quits
    Log::SetQuiet(true);
    // Each run starts with an empty log, so a test can count just the lines this start-up wrote.
    Log::Clear();
    runner = std::make_unique<HeadlessRunner>(&prefs);
    // The component has to be in the scene before the runner boots, since the start-up load
    // happens during that boot.
    auto* store = runner->scene().CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    runner->Boot();
    return *store;
  }
  // Puts a record in place under the same cipher the store reads, so a test can supply any JSON
  // without going through a save.
  void StoreRecord(const std::string& key, const std::string& json) {
    prefs.SetString(key, EncDec::Encrypt(json));
  }
  std::string Plain(const std::string& key) const { return EncDec::Decrypt(prefs.GetString(key)); }
};

}  // namespace

TEST(RecordForms, FreshRecordsAreWrittenCompactInFieldOrder) {
  EXPECT_EQ(RecordData().ToJson(), R"({"play":0,"collection":[0,0,0,0,0,0,0,0,0,0]})");
  EXPECT_EQ(PfData().ToJson(), R"({"name":"Guest","trophy":0,"avatar":0})");
  WeeklyData weekly;
  weekly.weekendStartDay = 20818;
  weekly.weekendGet = 3;
  EXPECT_EQ(weekly.ToJson(), R"({"weekendStartDay":20818,"weekendGet":3})");

  const GameData d;
  // Asks the holder for its guarded pair instead of spelling the numbers out, so the test checks
  // the layout and not how a value is guarded.
  const auto held = [](const Y2DataEncrypt& v) {
    return "{\"data\":" + std::to_string(v.StoredData()) + ",\"check\":" + std::to_string(v.StoredCheck()) + "}";
  };
  EXPECT_EQ(d.ToJson(), "{\"bestScore\":" + held(d.bestScore) + ",\"coin\":" + held(d.coin) +
                            ",\"hammer\":" + held(d.hammer) + ",\"changer\":" + held(d.changer) + "}");
}

TEST(RecordForms, ReadingBackGivesTheSameValuesAndMissingMembersKeepDefaults) {
  GameData d;
  d.coin.SetInt(12345);
  // A negative value has to survive the guarded pair as well as a positive one.
  d.bestScore.SetInt(-1);
  const GameData back = GameData::FromJson(d.ToJson());
  EXPECT_EQ(back.coin.GetInt(), 12345);
  EXPECT_EQ(back.bestScore.GetInt(), -1);
  // Never set here, so this is the default of 2 after a trip through its own pair.
  EXPECT_EQ(back.hammer.GetInt(), 2);

  const RecordData r = RecordData::FromJson(R"({"play":3,"collection":[1,2,3,4,5,6,7,8,9,10]})");
  EXPECT_EQ(r.ToJson(), R"({"play":3,"collection":[1,2,3,4,5,6,7,8,9,10]})");
  const PfData p = PfData::FromJson(R"({"trophy":4})");
  EXPECT_EQ(p.name, "Guest");
  EXPECT_EQ(p.trophy, 4);
}

TEST_F(StoreFixture, FreshInstallHoldsDefaultsAndWritesNothing) {
  auto& store = Boot();
  EXPECT_EQ(GameDataManager::Instance, &store);
  EXPECT_EQ(store.gameData.bestScore.GetInt(), 0);
  EXPECT_EQ(store.gameData.coin.GetInt(), 100);
  EXPECT_EQ(store.gameData.hammer.GetInt(), 2);
  EXPECT_EQ(store.gameData.changer.GetInt(), 2);
  EXPECT_EQ(store.pfData.name, "Guest");
  // The current day is filled in for the loaded record in memory only; the empty store checked
  // below shows it is not written back.
  EXPECT_EQ(store.weeklyData.weekendStartDay, Extentions::GetCurrentDay());
  EXPECT_EQ(store.weeklyData.weekendGet, 0);
  EXPECT_FALSE(store.rate);
  EXPECT_FALSE(store.tutorial);
  EXPECT_EQ(store.rateCount, 0);
  // Loading must not save the defaults it falls back on.
  EXPECT_TRUE(prefs.values().empty());
}

TEST_F(StoreFixture, SavedRecordsLoadInTheNextRun) {
  {
    // The inner block ends this reference's scope before the second boot destroys the component
    // behind it.
    auto& store = Boot();
    store.gameData.coin.SetInt(12345);
    store.recordData.play = 3;
    store.pfData.name = "별빛";
    store.weeklyData.weekendGet = 5;
    store.SaveGameData();
    store.SaveRecordData();
    store.SavePfData();
    store.SaveWeeklyData();
    store.SaveTutorial();
  }
  // The record has to be decrypted to be compared, while the tutorial flag is stored as plain
  // text.
  EXPECT_EQ(Plain("record"), R"({"play":3,"collection":[0,0,0,0,0,0,0,0,0,0]})");
  EXPECT_EQ(prefs.GetString("tutorial"), "True");
  auto& store = Boot();
  EXPECT_EQ(store.gameData.coin.GetInt(), 12345);
  EXPECT_EQ(store.recordData.play, 3);
  EXPECT_EQ(store.pfData.name, "별빛");
  EXPECT_EQ(store.weeklyData.weekendGet, 5);
  EXPECT_TRUE(store.tutorial);
}

// Case and surrounding white space are ignored, so " TRUE\n" counts, but other usual spellings of
// yes, such as "1", do not.
TEST_F(StoreFixture, FlagsReadOnlyTheWordTrue) {
  const struct {
    const char* text;
    bool want;
  } cases[] = {{"True", true}, {"true", true}, {" TRUE\n", true}, {"False", false}, {"1", false},
               {"yes", false}, {"", false}};
  for (const auto& c : cases) {
    prefs.SetString("rate", c.text);
    prefs.SetString("tutorial", c.text);
    // The flags are read at start-up, so each text needs a run of its own.
    auto& store = Boot();
    EXPECT_EQ(store.rate, c.want) << '"' << c.text << '"';
    EXPECT_EQ(store.tutorial, c.want) << '"' << c.text << '"';
  }
}

TEST_F(StoreFixture, RateCountEndsThePromptAtThirteen) {
  prefs.SetInt("ratecount", 12);
  auto& store = Boot();
  EXPECT_EQ(store.rateCount, 12);
  // The count goes from 12 to 13, and that save also sets the flag, both in memory and in the
  // preferences.
  store.SaveRateCount();
  EXPECT_EQ(prefs.GetInt("ratecount"), 13);
  EXPECT_EQ(prefs.GetString("rate"), "True");
  EXPECT_TRUE(store.rate);

  // With the flag put back by hand, the save from 13 to 14 leaves it alone: the step onto 13 sets
  // it, not merely being past it.
  prefs.SetString("rate", "False");
  store.rate = false;
  store.SaveRateCount();
  EXPECT_EQ(prefs.GetInt("ratecount"), 14);
  EXPECT_EQ(prefs.GetString("rate"), "False");
  EXPECT_FALSE(store.rate);
}

// The cases fail at successive stages of reading: the Base64, the JSON syntax, a member's type,
// and last a holder whose two numbers do not belong together.
TEST_F(StoreFixture, CorruptDataLoadsDefaultsKeepsTheOtherRecordsAndTheStoredText) {
  const struct {
    const char* what;
    std::string stored;
  } cases[] = {
      {"bad Base64", "@@not-cipher@@"},
      {"cipher of broken JSON", EncDec::Encrypt(R"({"bestScore":{"data":1,)")},
      {"cipher of a wrong member type", EncDec::Encrypt(R"({"coin":"lots"})")},
      {"cipher of an edited holder", EncDec::Encrypt(R"({"coin":{"data":1,"check":2}})")},
  };
  for (const auto& c : cases) {
    // Also removes the "data.unreadable" copy that the previous case's save left behind, so the
    // check at the end sees this case's own copy.
    prefs.DeleteAll();
    // Stored as it stands, because the cases are already encrypted or are meant not to be cipher
    // text at all.
    prefs.SetString("data", c.stored);
    StoreRecord("record", R"({"play":7,"collection":[0,0,0,0,0,0,0,0,0,1]})");
    StoreRecord("pfdata", R"({"name":"Kim","trophy":3,"avatar":2})");
    prefs.SetString("tutorial", "True");
    auto& store = Boot();
    EXPECT_EQ(store.gameData.coin.GetInt(), 100) << c.what;
    EXPECT_EQ(store.gameData.hammer.GetInt(), 2) << c.what;
    EXPECT_EQ(store.recordData.play, 7) << c.what;
    EXPECT_EQ(store.recordData.collection[9], 1) << c.what;
    EXPECT_EQ(store.pfData.name, "Kim") << c.what;
    EXPECT_TRUE(store.tutorial) << c.what;
    // The failed load leaves the stored text untouched; it is replaced only by the save below.
    EXPECT_EQ(prefs.GetString("data"), c.stored) << c.what;
    // One line for the one bad record: the three good ones load without logging.
    ASSERT_EQ(Log::Lines().size(), 1u) << c.what;
    EXPECT_NE(Log::Lines()[0].find("\"data\""), std::string::npos) << Log::Lines()[0];

    store.SaveGameData();  // the next save replaces it; the copy keeps what could not be read
    EXPECT_EQ(GameData::FromJson(Plain("data")).coin.GetInt(), 100) << c.what;
    EXPECT_EQ(prefs.GetString("data.unreadable"), c.stored) << c.what;
  }
}
