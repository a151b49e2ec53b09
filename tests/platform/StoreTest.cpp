// The file preference store, the data and cache folders and text resources, each in a fresh
// temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/store/FilePreferenceStore.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "platform/store/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Fixture for the tests that touch the disk. Each test gets its own folder and an emptied, quiet
// Log, because Log's lines are static state that would otherwise carry over and upset the tests
// that count them.
struct TempFolderTest : ::testing::Test {
  void SetUp() override {
    // mkdtemp needs the six trailing X characters and overwrites them in place, so the pattern is
    // a mutable string and is only copied into folder after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "vorrel-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Log::Clear();
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, so cleanup
    // cannot throw out of TearDown.
    fs::remove_all(folder, ec);
  }
  void WriteFile(const fs::path& file, const std::string& text) const {
    // The stream is a temporary, so it is closed and flushed at the end of this statement and the
    // next line of a test can already read the file. Binary mode keeps bytes such as \r\n as
    // given.
    std::ofstream(file, std::ios::binary) << text;
  }
  // An absent file reads as a marker text rather than an empty one, so a comparison can tell a
  // file that is not there from a file with nothing in it.
  std::string ReadFile(const fs::path& file) const { return files::ReadText(file).value_or("<missing>"); }
  // Looks only at the top level of the folder. The prefix "prefs.json" also matches the preference
  // file itself, while "prefs.json.corrupt-" matches just the copies set aside. The result is a
  // finished list, so callers may delete the entries while walking it.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
  }
  fs::path folder;
};

using FilePreferenceStoreTest = TempFolderTest;

// Stands for a crash between the synced temporary and the rename.
struct CrashBeforeRename : FilePreferenceStore {
  using FilePreferenceStore::FilePreferenceStore;
  // Reports failure without touching either path, so the old file keeps its content and the store
  // has to treat the write as failed.
  bool ReplaceFile(const fs::path&, const fs::path&) override { return false; }
};

const std::string kKorean = "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94";  // 안녕하세요
const std::string kBase64 = "q83vASNFZ4mrze8BI0VniQ+/8=";
}  // namespace

// The inner block destroys the first store, so the checks after it read what reached the disk and
// not values held in memory.
TEST_F(FilePreferenceStoreTest, ValuesSurviveAReopenWithTheirTypes) {
  {
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("data"));
    store.SetString("data", kBase64);
    store.SetString("name", kKorean);
    store.SetString("empty", "");
    // Quote, newline, backslash and tab each need an escape in JSON, so this value tests writing
    // and parsing together.
    store.SetString("quoted", "a \"b\"\n\\c\t");
    store.SetInt("coins", 1234);
    store.SetInt("low", INT_MIN);
    store.SetInt("high", INT_MAX);
    // A text made of digits. It must come back as a text, which the integer read of the same key
    // checks by expecting its fallback of -1.
    store.SetString("coins2", "5");
    EXPECT_TRUE(store.lastWriteOk());
  }
  const FilePreferenceStore store(folder);
  EXPECT_EQ(store.GetString("data"), kBase64);
  EXPECT_EQ(store.GetString("name"), kKorean);
  EXPECT_TRUE(store.HasKey("empty"));
  // A stored empty text counts as present, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetString("quoted"), "a \"b\"\n\\c\t");
  EXPECT_EQ(store.GetInt("coins"), 1234);
  EXPECT_EQ(store.GetInt("low"), INT_MIN);
  EXPECT_EQ(store.GetInt("high"), INT_MAX);
  // A key keeps its kind: a text never reads as an integer, nor the other way round.
  EXPECT_EQ(store.GetInt("coins2", -1), -1);
  EXPECT_EQ(store.GetString("coins", "none"), "none");
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  // Asking for a missing key or for the wrong kind is an ordinary case that gives the fallback and
  // logs nothing.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FilePreferenceStoreTest, FileIsIndentedJsonWithNumbersAndStrings) {
  FilePreferenceStore store(folder);
  store.SetInt("sfx", 1);
  store.SetString("name", kKorean);
  EXPECT_EQ(store.path(), folder / "prefs.json");
  const std::string text = ReadFile(store.path());
  EXPECT_EQ(text, "{\n  \"name\": \"" + kKorean + "\",\n  \"sfx\": 1\n}\n");
  EXPECT_TRUE(FilesStartingWith("prefs.json.tmp").empty());
}

TEST_F(FilePreferenceStoreTest, DeletesAreDurable) {
  {
    FilePreferenceStore store(folder);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetInt("c", 3);
    store.DeleteKey("a");
    // Deleting an absent key must neither fail nor disturb the others; "b" is still there after
    // the reopen.
    store.DeleteKey("never there");
  }
  {
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "x");
    // Nothing is set after this, so the last store shows that the emptied state itself was
    // written.
    store.DeleteAll();
  }
  const FilePreferenceStore store(folder);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(FilePreferenceStoreTest, AWriteInterruptedBeforeTheRenameKeepsTheOldFile) {
  {
    FilePreferenceStore store(folder);
    store.SetInt("coins", 10);
  }
  const std::string before = ReadFile(folder / "prefs.json");
  {
    CrashBeforeRename crashing(folder);
    crashing.SetInt("coins", 99);
    EXPECT_FALSE(crashing.lastWriteOk());
    // The failed write does not roll back the value in memory: this store answers 99 while the
    // file still says 10.
    EXPECT_EQ(crashing.GetInt("coins"), 99);
  }
  EXPECT_EQ(ReadFile(folder / "prefs.json"), before);

  // A crash leaves the temporary behind, possibly cut short.
  WriteFile(folder / "prefs.json.tmp", "{\n  \"coins\": 9");
  // Opening must take 10 from the real file, delete the half-written temporary and not count it as
  // corruption. The write after it shows that the leftover does not block later saves.
  FilePreferenceStore store(folder);
  EXPECT_EQ(store.GetInt("coins"), 10);
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
  EXPECT_TRUE(FilesStartingWith("prefs.json.corrupt").empty());
  store.SetInt("coins", 11);
  EXPECT_TRUE(store.lastWriteOk());
  EXPECT_EQ(FilePreferenceStore(folder).GetInt("coins"), 11);
}

TEST_F(FilePreferenceStoreTest, WritesHandedToTheWriterLandInCallOrderAndTheNewestWins) {
  {
    FilePreferenceStore store(folder);
    store.SetInt("coins", 1);
    for (int i = 0; i < 200; ++i) {
      store.SetStringSoon("progress", "turn " + std::to_string(i));
      // The read must not depend on the writer's progress, so the new text is expected right after
      // the call, whether or not it is on the disk yet.
      ASSERT_EQ(store.GetString("progress"), "turn " + std::to_string(i)) << "the value reads back at once";
    }
    store.SetInt("coins", 2);  // waits for the writer, and its own write holds the last turn
    // A second store on the same folder reads the file while the first is still open, which shows
    // what is on the disk at this moment.
    EXPECT_EQ(FilePreferenceStore(folder).GetString("progress"), "turn 199");
    store.SetStringSoon("progress", "turn 200");
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(folder).GetString("progress"), "turn 200");
    store.SetStringSoon("progress", "turn 201");
    // A direct change right after a queued one. The file must end up with both, "turn 201" present
    // and "coins" gone, so the older queued state may not land last and bring the key back.
    store.DeleteKey("coins");
  }
  {
    FilePreferenceStore store(folder);
    EXPECT_EQ(store.GetString("progress"), "turn 201");
    EXPECT_FALSE(store.HasKey("coins"));
    store.SetStringSoon("progress", "turn 202");  // the store's end waits for it
  }
  EXPECT_EQ(FilePreferenceStore(folder).GetString("progress"), "turn 202");
  EXPECT_TRUE(FilesStartingWith("prefs.json.tmp").empty());
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FilePreferenceStoreTest, AFailedBackgroundWriteKeepsThePreviousFile) {
  { FilePreferenceStore(folder).SetString("progress", "turn 1"); }
  const std::string before = ReadFile(folder / "prefs.json");
  {
    CrashBeforeRename crashing(folder);
    crashing.SetStringSoon("progress", "turn 2");
    // The flush makes the write happen while the derived object is still whole. Once its
    // destructor has run, a virtual call from the base would reach the base's own ReplaceFile and
    // the simulated crash would not take place.
    crashing.Flush();
    EXPECT_FALSE(crashing.lastWriteOk());
    EXPECT_EQ(crashing.GetString("progress"), "turn 2");
  }
  EXPECT_EQ(ReadFile(folder / "prefs.json"), before);
  // Unlike a real crash, a rename that merely fails leaves the store running, and it removes its
  // temporary.
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(FilePreferenceStoreTest, AFolderInTheFilesPlaceIsMovedAsideWhole) {
  // A directory can be neither read as a file nor replaced by one, so it has to be renamed out of
  // the way, contents included, before the store can save.
  fs::create_directory(folder / "prefs.json");
  WriteFile(folder / "prefs.json" / "inside", "kept");
  FilePreferenceStore store(folder);
  EXPECT_FALSE(store.HasKey("coins"));
  store.SetInt("coins", 5);
  EXPECT_TRUE(store.lastWriteOk());
  EXPECT_EQ(FilePreferenceStore(folder).GetInt("coins"), 5);
  const auto aside = FilesStartingWith("prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0] / "inside"), "kept");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("cannot be read"), std::string::npos) << Log::Lines()[0];
}

TEST_F(FilePreferenceStoreTest, ACorruptFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
  // Broken syntax, a root that is not an object, an empty file, and values that are neither a text
  // nor an integer in int range. 2147483648 is one above INT_MAX and -2147483649 one below
  // INT_MIN, so both are refused and not wrapped. The last text holds a byte that is not valid
  // UTF-8.
  for (const std::string& corrupt :
       {std::string("{\"coins\": 5"), std::string("[1, 2]"), std::string("\"text\""), std::string(""),
        std::string("{\"a\": 1.5}"), std::string("{\"a\": [1]}"), std::string("{\"a\": null}"),
        std::string("{\"a\": true}"), std::string("{\"a\": 2147483648}"), std::string("{\"a\": -2147483649}"),
        std::string("{\"a\": \"\xFF\"}")}) {
    SCOPED_TRACE(corrupt);
    // Clears the file and the set-aside copy of the previous round, otherwise the count of exactly
    // one copy below would fail from the second round on.
    for (const fs::path& old : FilesStartingWith("prefs.json")) fs::remove(old);
    Log::Clear();
    WriteFile(folder / "prefs.json", corrupt);

    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("coins"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("corrupt"));
    const auto aside = FilesStartingWith("prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), corrupt);

    store.SetInt("coins", 1);
    // Saving afresh must leave the copy byte for byte as it was, since it is the only place where
    // the old data remains.
    EXPECT_EQ(ReadFile(aside[0]), corrupt);
    EXPECT_EQ(FilePreferenceStore(folder).GetInt("coins"), 1);
  }
}

// A corrupt file goes aside, but the texts of the keys asked for that can still be read from it
// stay, and the store names the copy once for the program to tell the player.
TEST_F(FilePreferenceStoreTest, ACorruptFileKeepsTheTextsOfTheKeysAskedFor) {
  struct Case {
    std::string text;
    std::map<std::string, std::string> kept;
  };
  // The first text lacks its closing brace, yet both texts are kept and \" is unescaped to a plain
  // quote. In the second, 12 is no text and is dropped. In the third the value has no closing
  // quote, so nothing is kept. In the last the key occurs twice and the first value, "aa", wins.
  const Case cases[] = {
      {"{\"coins\": 5, \"pfid\": \"00000000000000ab\",\n \"pfguest\": \"q\\\"x/==\", \"best\": 1", {{"pfid", "00000000000000ab"}, {"pfguest", "q\"x/=="}}},
      {"{\"pfid\":\"0123\", \"pfguest\": 12, garbage", {{"pfid", "0123"}}},
      {"{\"pfguest\": \"cut off", {}},
      {"\x01\x02 \"pfid\" : \"aa\" \"pfid\": \"bb\"", {{"pfid", "aa"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const fs::path& old : FilesStartingWith("prefs.json")) fs::remove(old);
    WriteFile(folder / "prefs.json", c.text);
    {
      FilePreferenceStore store(folder, FilePreferenceStore::kDefaultFileName, {"pfid", "pfguest", "coins"});
      for (const char* key : {"pfid", "pfguest"}) {
        const auto kept = c.kept.find(key);
        EXPECT_EQ(store.HasKey(key), kept != c.kept.end()) << key;
        if (kept != c.kept.end()) {
          EXPECT_EQ(store.GetString(key), kept->second);
        }
      }
      EXPECT_FALSE(store.HasKey("coins"));  // not a text: gone with the file
      const auto aside = FilesStartingWith("prefs.json.corrupt-");
      ASSERT_EQ(aside.size(), 1u);
      // The store keeps the name of the copy under a key of its own, as a bare file name without
      // the folder.
      EXPECT_EQ(store.GetString(FilePreferenceStore::kMovedAsideKey), aside[0].filename().string());
      EXPECT_EQ(ReadFile(aside[0]), c.text);
    }
    // What was kept is on the disk.
    FilePreferenceStore again(folder);
    for (const auto& [key, value] : c.kept) EXPECT_EQ(again.GetString(key), value);
  }
}

// A file that is there but cannot be opened is no corrupt file: it stays as it is, nothing is
// written over it, and the programs' check says why.
TEST_F(FilePreferenceStoreTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
  WriteFile(folder / "other.json", "{\"coins\": 1234}");
  fs::create_symlink("prefs.json", folder / "prefs.json");  // a loop: ELOOP for everybody, root too
  std::string why;
  EXPECT_FALSE(FilePreferenceStore::CheckReadable(folder, &why));
  EXPECT_NE(why.find("prefs.json"), std::string::npos) << why;
  {
    FilePreferenceStore store(folder);
    EXPECT_FALSE(store.unreadable().empty());
    store.SetInt("coins", 100);
    EXPECT_FALSE(store.lastWriteOk());
  }
  // is_symlink looks at the link itself and does not follow it, so the loop can be checked. Had
  // the store renamed a new file into place, this would now be a regular file.
  EXPECT_TRUE(fs::is_symlink(folder / "prefs.json"));
  // The dot at the end of the prefix leaves out prefs.json itself and covers both temporaries and
  // set-aside copies.
  EXPECT_TRUE(FilesStartingWith("prefs.json.").empty());
  if (::getuid() != 0) {  // root reads a file of mode 000 all the same
    fs::remove(folder / "prefs.json");
    WriteFile(folder / "prefs.json", "{\"coins\": 1234}");
    fs::permissions(folder / "prefs.json", fs::perms::none);
    EXPECT_FALSE(FilePreferenceStore::CheckReadable(folder));
    FilePreferenceStore(folder).SetInt("coins", 100);
    // Access has to come back before the content can be checked. The 1234 read next proves that
    // the attempt to save 100 was refused.
    fs::permissions(folder / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilePreferenceStore(folder).GetInt("coins"), 1234);
  }
  // A folder that does not exist yet is a first start and not an error, so the check passes.
  EXPECT_TRUE(FilePreferenceStore::CheckReadable(folder / "missing"));
}

// The file parses here, so only the entry with 3.5 is lost and its neighbours stay. The whole
// original still goes aside, because the next save writes a file without that entry.
TEST_F(FilePreferenceStoreTest, AValueOfTheWrongKindIsDroppedAloneAndTheFileIsKeptAside) {
  const std::string text = "{\"coins\": 555, \"ratecount\": 3.5, \"name\": \"Kim\"}";
  WriteFile(folder / "prefs.json", text);
  Log::Clear();
  FilePreferenceStore store(folder);
  EXPECT_EQ(store.GetInt("coins"), 555);
  EXPECT_EQ(store.GetString("name"), "Kim");
  EXPECT_FALSE(store.HasKey("ratecount"));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("ratecount"));
  const auto aside = FilesStartingWith("prefs.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), text);
  store.SetInt("sfx", 1);
  EXPECT_EQ(FilePreferenceStore(folder).GetInt("coins"), 555);
}

// Both copies are made in quick succession, so a name built from the second alone would clash and
// the later copy would replace the first.
TEST_F(FilePreferenceStoreTest, TwoCorruptFilesInOneSecondAreBothKept) {
  WriteFile(folder / "prefs.json", "first");
  { FilePreferenceStore store(folder); }
  WriteFile(folder / "prefs.json", "second");
  { FilePreferenceStore store(folder); }
  EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), 2u);
}

TEST_F(FilePreferenceStoreTest, TextThatIsNotUtf8IsStoredWithReplacementsAndLogged) {
  {
    FilePreferenceStore store(folder);
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xFFb"
    // would be read as one oversized escape. The length 2 covers the a and the bad byte.
    store.SetString("bad", std::string("a\xFF", 2) + "b");
    EXPECT_TRUE(store.lastWriteOk());
    EXPECT_TRUE(Log::Contains("not UTF-8"));
    Log::Clear();
    store.SetInt("key\xC0", 4);
    EXPECT_TRUE(Log::Contains("not UTF-8"));
  }
  const FilePreferenceStore reopened(folder);
  EXPECT_EQ(reopened.GetString("bad"), "a\xEF\xBF\xBD" "b");
  // Keys are cleaned like values: the byte C0 became U+FFFD, which is EF BF BD in UTF-8, and the
  // entry is found under that changed name.
  EXPECT_EQ(reopened.GetInt("key\xEF\xBF\xBD"), 4);
}

TEST_F(FilePreferenceStoreTest, MissingFolderIsCreated) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const fs::path nested = folder / "a" / "b";
  FilePreferenceStore store(nested, "other.json");
  store.SetInt("x", 1);
  EXPECT_TRUE(fs::is_regular_file(nested / "other.json"));
}

namespace {
// Sets or unsets environment variables for one test and puts them back afterwards.
struct EnvironmentTest : TempFolderTest {
  void SetUp() override {
    TempFolderTest::SetUp();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is saved as nullopt and an empty one as an empty text, so TearDown can
      // restore the two differently. The copy is needed because the pointer from getenv may not
      // survive the setenv calls below.
      saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", (folder / "home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    // The chosen folders are state outside the fixture and would leak into the next test. They are
    // reset before the base class deletes the temporary folder they may point to.
    paths::SetDataDir({});
    paths::SetCacheDir({});
    SetAssetDir({});
    TempFolderTest::TearDown();
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
using PathsTest = EnvironmentTest;
using ResourcesTest = EnvironmentTest;
}  // namespace

TEST_F(PathsTest, FoldersFollowXdgThenHomeThenTheOverrideAndAreCreated) {
  EXPECT_EQ(paths::DataDir(), folder / "home" / ".local" / "share" / "vorrel");
  EXPECT_EQ(paths::CacheDir(), folder / "home" / ".cache" / "vorrel");
  EXPECT_TRUE(fs::is_directory(folder / "home" / ".local" / "share" / "vorrel"));
  EXPECT_TRUE(fs::is_directory(folder / "home" / ".cache" / "vorrel"));

  setenv("XDG_DATA_HOME", (folder / "xdg-data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (folder / "xdg-cache").c_str(), 1);
  // The variables are read again on each call: the same process got the HOME folders a moment ago
  // and now follows XDG.
  EXPECT_EQ(paths::DataDir(), folder / "xdg-data" / "vorrel");
  EXPECT_EQ(paths::CacheDir(), folder / "xdg-cache" / "vorrel");
  EXPECT_TRUE(fs::is_directory(folder / "xdg-cache" / "vorrel"));

  // Relative XDG values are not to be used.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(paths::DefaultDataDir(), folder / "home" / ".local" / "share" / "vorrel");

  paths::SetDataDir(folder / "chosen");
  // The relative XDG value is still set here, so this also shows that the chosen folder takes
  // precedence. It is used as it is, without "vorrel" appended.
  EXPECT_EQ(paths::DataDir(), folder / "chosen");
  EXPECT_TRUE(fs::is_directory(folder / "chosen"));
}

TEST_F(PathsTest, AFileInTheWayIsLogged) {
  // A regular file already has the name, so no folder can be created there and the call must
  // report it by returning false.
  WriteFile(folder / "taken", "x");
  EXPECT_FALSE(paths::EnsureDir(folder / "taken"));
  EXPECT_TRUE(Log::Contains("Cannot create the folder"));
}

TEST_F(ResourcesTest, LoadsByNameInExtensionOrderAndRefusesPathsOutside) {
  SetAssetDir(folder);
  WriteFile(folder / "Table.json", "json");
  WriteFile(folder / "Table.txt", "txt");
  EXPECT_EQ(LoadTextResource("Table"), "txt");
  // Each added file shows one step of the order: txt beats json, then csv beats txt. The byte
  // order mark and the \r\n come back unchanged, so stripping them is left to the caller.
  WriteFile(folder / "Table.csv", "\xEF\xBB\xBFkey,English\r\n");
  EXPECT_EQ(LoadTextResource("Table"), "\xEF\xBB\xBFkey,English\r\n");
  WriteFile(folder / "Only.json", "{}");
  EXPECT_EQ(LoadTextResource("Only"), "{}");
  EXPECT_EQ(LoadTextResource("Missing"), std::nullopt);
  // A missing resource is reported by nullopt alone; the log stays empty.
  EXPECT_TRUE(Log::Lines().empty());

  // The file really exists one level above the asset folder, so "../secret" would succeed if the
  // name were simply joined to the folder.
  WriteFile(folder / "secret.txt", "no");
  fs::create_directory(folder / "assets");
  SetAssetDir(folder / "assets");
  for (const std::string bad : {"../secret", "..", "a/b", "/etc/passwd", "a\\b", ""}) {
    // Cleared for each name, so every refusal has to log its own line.
    Log::Clear();
    EXPECT_EQ(LoadTextResource(bad), std::nullopt) << bad;
    EXPECT_TRUE(Log::Contains("Rejected the resource name")) << bad;
  }
}

TEST_F(ResourcesTest, DefaultsToTheBuildsAssetFolder) {
  EXPECT_EQ(AssetDir(), fs::path(VORREL_ASSET_DIR));
}
