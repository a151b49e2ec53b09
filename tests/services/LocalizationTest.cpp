// The localisation table and the labels it fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/store/Resources.h"
#include "platform/ui/Graphic.h"
#include "services/LanguageManager.h"
#include "services/TmpLocalization.h"

using namespace engine;

namespace {

// Runs the language manager and its labels in a headless scene against a CSV table. A test points
// the asset folder at its own table, adds the manager and labels, then boots, which fills
// m_ListLangs; labels take their text, font and material by key from there. The table must be in
// place before the manager loads it. The log and the asset folder are shared beyond one fixture,
// so set-up and tear-down reset them.
struct LocalizationFixture : ::testing::Test {
  HeadlessRunner runner;
  LanguageManager* manager = nullptr;

  void SetUp() override {
    Log::SetQuiet(true);
    // Several tests search the log or read its first line, so lines left by an earlier test would
    // distort them.
    Log::Clear();
  }
  // The shipped-table test names no folder of its own; a folder left set here would feed it
  // another test's table.
  void TearDown() override { SetAssetDir({}); }

  // A manager that reads `csv` as its table resource, the way it reads the shipped one.
  void UseTable(const std::string& csv) {
    // One folder per test: CTest may run the cases side by side.
    const auto folder = std::filesystem::path(VORREL_BINARY_DIR) / "localization-test" /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the whole table is on
    // disk before it is read. Binary mode keeps the line ends as written.
    std::ofstream(folder / "LocalizationText.csv", std::ios::binary) << csv;
    SetAssetDir(folder);
  }
  LanguageManager& AddManager() {
    manager = runner.scene().CreateObject("LanguageManager")->AddComponent<LanguageManager>();
    return *manager;
  }
  // A placeholder label, localised at its start unless `change`.
  Text* AddLabel(const std::string& key, TmpFontStyle style = TmpFontStyle::None, bool change = false) {
    auto* object = runner.scene().CreateObject("label " + key);
    auto* text = object->AddComponent<Text>();
    // A known text that no table here contains, so a test can tell an untouched label from a
    // localised one.
    text->text = "placeholder";
    auto* loc = object->AddComponent<TmpLocalization>();
    loc->key = key;
    loc->style = style;
    loc->change = change;
    return text;
  }
};

}  // namespace

TEST_F(LocalizationFixture, ShippedTableHasEveryKeyTheCodeSetsInBothLanguages) {
  AddManager();
  runner.Boot();
  EXPECT_FALSE(Log::Contains("Exception"));
  std::set<std::string> keys;
  for (const auto& lang : manager->m_ListLangs) {
    // The insert reports false for a key already present. Duplicates matter because a lookup takes
    // the first row, so a later one would never be shown.
    EXPECT_TRUE(keys.insert(lang.key).second) << "twice: " << lang.key;
    EXPECT_FALSE(lang.English.empty()) << lang.key;
    EXPECT_FALSE(lang.Korean.empty()) << lang.key;
  }
  for (const char* key : {"Round1", "Round2", "Round3", "colorHammer", "hammerInfo", "numberChanger",
                          "changerInfo", "daily1", "daily2", "today", "tomorrow", "day1", "day2", "day3",
                          "day4", "day5", "day6", "day7"})
    EXPECT_TRUE(keys.count(key)) << key;
}

TEST_F(LocalizationFixture, DeviceLanguageChoosesColumnFontAndMaterial) {
  UseTable("key,English,Korean\nplay,Play,플레이\n");
  AddManager();
  // Every id is different, so the number alone shows which list and slot were used: Korean takes
  // font slot 1 (11) and tmp1Mat, where Shadow2 is slot 2 (32). English gives 10 and 22.
  manager->tmpFonts = {10, 11};
  manager->tmp0Mat = {20, 21, 22, 23};
  manager->tmp1Mat = {30, 31, 32, 33};
  runner.scene().device().language = "ko";
  Text* label = AddLabel("play", TmpFontStyle::Shadow2);
  runner.Boot();
  runner.Tick();
  EXPECT_EQ(label->text, "플레이");
  EXPECT_EQ(label->font, 11);
  EXPECT_EQ(label->materialStyle, 32);

  // Japanese has no column in the table and must fall back to English, in font and material as
  // well as text.
  for (const char* other : {"ja", "en"}) {  // read again at every lookup
    runner.scene().device().language = other;
    label->gameObject()->GetComponent<TmpLocalization>()->Localize();
    EXPECT_EQ(label->text, "Play") << other;
    EXPECT_EQ(label->font, 10) << other;
    EXPECT_EQ(label->materialStyle, 22) << other;
  }
}

TEST_F(LocalizationFixture, LookupRules) {
  // The doubled backslash puts a backslash and an n in the file, not a line break; the label must
  // show a real one. In the last row the quotes protect a comma, and each doubled quote stands for
  // one, giving a, b "c".
  UseTable(
      "key,English,Korean\n"
      "two,A\\nB,가\\n나\n"
      "dup,first,첫째\n"
      "dup,second,둘째\n"
      "\"quoted\",\"a, b \"\"c\"\"\",\"가, 나\"\n");
  AddManager();
  Text* two = AddLabel("two");
  Text* dup = AddLabel("dup");
  Text* quoted = AddLabel("quoted");
  Text* wrongCase = AddLabel("Dup");
  Text* byCode = AddLabel("two", TmpFontStyle::None, true);
  runner.Boot();
  runner.Tick();
  EXPECT_EQ(two->text, "A\nB");
  EXPECT_EQ(dup->text, "first");
  EXPECT_EQ(quoted->text, "a, b \"c\"");
  // Keys match by exact case, so "Dup" does not find "dup". A failed lookup leaves the label's
  // text alone and logs the missing key.
  EXPECT_EQ(wrongCase->text, "placeholder");
  EXPECT_TRUE(Log::Contains("키가 없다"));
  EXPECT_EQ(byCode->text, "placeholder");  // its key is chosen by code

  auto* loc = byCode->gameObject()->GetComponent<TmpLocalization>();
  // The change flag only holds back the localisation at start; an explicit call still works, with
  // whatever key is set by then.
  loc->key = "dup";
  loc->Localize();
  EXPECT_EQ(byCode->text, "first");
  EXPECT_EQ(loc->m_txt, byCode);
}

TEST_F(LocalizationFixture, MalformedTableLogsTheExceptionAndLeavesLabelsAlone) {
  // The last row has two fields instead of three. That one row costs the whole table: the good
  // "play" row before it is dropped too, so its label keeps the placeholder.
  UseTable("key,English,Korean\nplay,Play,플레이\nshort,Short\n");
  AddManager();
  Text* label = AddLabel("play");
  label->font = 0;
  runner.Boot();
  runner.Tick();
  EXPECT_TRUE(manager->m_ListLangs.empty());
  ASSERT_FALSE(Log::Lines().empty());
  // rfind with position 0 can match only at the start, so this is a prefix test. The size check
  // after it makes sure a message follows the prefix.
  EXPECT_EQ(Log::Lines()[0].rfind("Exception: ", 0), 0u) << Log::Lines()[0];
  EXPECT_GT(Log::Lines()[0].size(), std::string("Exception: ").size());
  EXPECT_EQ(label->text, "placeholder");
}

TEST_F(LocalizationFixture, MissingResourceLogsTheExceptionToo) {
  // This folder must not exist. A missing table ends like a malformed one: an exception in the log
  // and an empty list, with the boot still completing.
  SetAssetDir(std::filesystem::path(VORREL_BINARY_DIR) / "no-such-assets");
  AddManager();
  runner.Boot();
  EXPECT_TRUE(Log::Contains("Exception: "));
  EXPECT_TRUE(manager->m_ListLangs.empty());
}
