// vorrel-sim as a new user meets it: its command line, scenarios it must refuse quickly, data
// folders it cannot use, and games that must end. Every run is bounded by `timeout`.
#include <gtest/gtest.h>

#include "RunCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;

const std::string kSim = std::string(VORREL_BINARY_DIR) + "/src/sim/vorrel-sim";

struct SimProgram : ::testing::Test {
  fs::path folder;
  std::string out;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorrel-simtest-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Runs `vorrel-sim ARGS` (a shell command line after the program) for at most 60 s; its exit
  // status, 124 when it had to be stopped, -1 when it died (an abort).
  int Sim(const std::string& args) {
    const std::string command = "timeout 60 " + kSim + " " + args + " 2>/dev/null";
    return RunCommand(command, out);
  }
  fs::path Scenario(const std::string& name, const std::string& text) const {
    const fs::path file = folder / name;
    std::ofstream(file) << text;
    return file;
  }
  nlohmann::json Output() const { return nlohmann::json::parse(out, nullptr, false); }
};

TEST_F(SimProgram, HelpAndBothFormsOfTheDataFolderOption) {
  ASSERT_EQ(Sim("--help"), 0);
  EXPECT_NE(out.find("usage: vorrel-sim"), std::string::npos);
  const fs::path play = Scenario("play.json", R"({"steps": [{"shoot": 90}]})");
  ASSERT_EQ(Sim("--data-dir=" + (folder / "a").string() + " " + play.string()), 0);
  EXPECT_TRUE(fs::exists(folder / "a" / "prefs.json"));
  ASSERT_EQ(Sim("--data-dir " + (folder / "b").string() + " " + play.string()), 0);
  EXPECT_TRUE(fs::exists(folder / "b" / "prefs.json"));
  EXPECT_EQ(Sim("--data-dir= " + play.string()), 2);
  EXPECT_EQ(Sim("--journal"), 2);
}

TEST_F(SimProgram, ReadsNoScenarioFromAFolderAndNoEndlessOrHugeOne) {
  EXPECT_EQ(Sim(folder.string()), 2) << "a folder is no scenario";
  EXPECT_EQ(Sim("/dev/urandom"), 2) << "an endless stream is cut at the size limit";
  // Well-formed, but larger than any scenario needs.
  std::string big = R"({"steps": [)";
  for (int i = 0; i < 100000; ++i) big += R"({"wait": 0},)";
  big += R"({"wait": 0}]})";
  EXPECT_EQ(Sim(Scenario("big.json", big).string()), 2);
  EXPECT_EQ(Sim("< " + Scenario("big2.json", big).string()), 2) << "stdin has the same limit";
}

TEST_F(SimProgram, StepsHaveSaneBounds) {
  for (const char* step : {R"({"autoplay": {"shots": 10000000}})", R"({"wait": 86400})"})
    EXPECT_EQ(Sim(Scenario("s.json", std::string(R"({"steps": [)") + step + "]}").string()), 2) << step;
}

TEST_F(SimProgram, ClockAndRewardRecordsAreCheckedWhole) {
  for (const char* bad : {R"({"clock": {"start": "2027-02-29T00:00:00Z"}})", R"({"clock": {"start": "2027-01-05 23:59:50"}})",
                          R"({"clock": {"start": "2027-01-05T24:00:00Z"}})", R"({"clock": {"utcOffset": 9}})",
                          R"({"clock": {"start": "2027-01-05T23:59:50Z", "utcOffset": 15}})",
                          R"({"clock": {"start": "2027-01-05T23:59:50Z", "utcOffset": 5.3}})",
                          R"({"steps": [{"days": 5000}]})", R"({"steps": [{"seconds": 1.5}]})",
                          R"({"player": {"weekly": "new"}})", R"({"player": {"weekly": {"weekendGet": 8}}})",
                          R"({"player": {"daily": {"day": 20000, "count": 4}}})"})
    EXPECT_EQ(Sim(Scenario("bad.json", bad).string()), 2) << bad;
  for (const char* good : {R"({"clock": {"start": "2028-02-29T23:59:59Z", "utcOffset": 5.75}, "steps": [{"days": -3650}]})",
                           R"({"player": {"weekly": "collected", "daily": {"day": 20000, "count": 3}}})"})
    EXPECT_EQ(Sim(Scenario("good.json", good).string()), 0) << good;
}

TEST_F(SimProgram, ATournamentAutoplayEnds) {
  ASSERT_EQ(Sim(Scenario("t.json", R"({"mode": "TOURNAMENT", "steps": [{"autoplay": {"shots": 3}}]})").string()), 0);
  const auto output = Output();
  EXPECT_EQ(output["mode"], "TOURNAMENT");
  EXPECT_EQ(output["combos"].size(), 3u) << "three turns were played";
}

TEST_F(SimProgram, DataFoldersThatCannotHoldTheStore) {
  const fs::path play = Scenario("play.json", R"({"steps": [{"shoot": 90}]})");
  // A folder where the store's file should be is moved aside; the game plays on.
  fs::create_directories(folder / "data" / "prefs.json");
  ASSERT_EQ(Sim("--data-dir " + (folder / "data").string() + " " + play.string()), 0);
  EXPECT_TRUE(fs::is_regular_file(folder / "data" / "prefs.json"));
  // Nothing could be saved there: refused before anything is played.
  std::ofstream(folder / "file") << "x";
  EXPECT_EQ(Sim("--data-dir " + (folder / "file").string() + " " + play.string()), 2);
  EXPECT_EQ(Sim("--data-dir /proc " + play.string()), 2);
}

// Player data that is there but cannot be opened (here a link to itself, which nobody can open)
// stops the run before anything is played, and nothing in the folder changes.
TEST_F(SimProgram, PlayerDataThatCannotBeOpenedStopsTheRunAndIsLeftAsItIs) {
  const fs::path play = Scenario("play.json", R"({"steps": [{"shoot": 90}]})");
  fs::create_directories(folder / "data");
  fs::create_symlink("prefs.json", folder / "data" / "prefs.json");
  EXPECT_EQ(Sim("--data-dir " + (folder / "data").string() + " " + play.string()), 2);
  EXPECT_TRUE(fs::is_symlink(folder / "data" / "prefs.json"));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder / "data")) ++entries;
  EXPECT_EQ(entries, 1u);
}

// A corrupt store is moved aside, the ids that find the player's account stay in the new one,
// and the title's notice says so once.
TEST_F(SimProgram, ACorruptStoreKeepsTheIdsOfThePlayersAccount) {
  const fs::path title = Scenario("title.json", R"({"backend": "none", "start": "title", "steps": [{"wait": 2}]})");
  fs::create_directories(folder / "data");
  const std::string broken = "{\"pfid\": \"00000000000000ab\", \"pfguest\": \"c2VjcmV0\", \"coin\": 12";
  std::ofstream(folder / "data" / "prefs.json") << broken;
  ASSERT_EQ(Sim("--data-dir " + (folder / "data").string() + " " + title.string()), 0);
  EXPECT_NE(Output()["notice"].value("message", "").find("could not be read"), std::string::npos) << out;
  ASSERT_EQ(Sim("--data-dir " + (folder / "data").string() + " " + title.string()), 0);
  EXPECT_TRUE(Output()["notice"].is_null()) << out;
  std::ifstream stored(folder / "data" / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(stored, nullptr, false);
  ASSERT_TRUE(prefs.is_object());
  EXPECT_EQ(prefs.value("pfid", ""), "00000000000000ab");
  EXPECT_EQ(prefs.value("pfguest", ""), "c2VjcmV0");
  bool aside = false;
  for (const auto& e : fs::directory_iterator(folder / "data"))
    if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
      std::ifstream in(e.path());
      aside = std::string(std::istreambuf_iterator<char>(in), {}) == broken;
    }
  EXPECT_TRUE(aside);
}

// A key file that never ends (here /dev/zero) is refused after its first few kilobytes: the run
// stops with a message, as for any key it cannot read (the window game plays offline). The run is held to 4 GB of address space, so that a reader without
// a bound fails here instead of taking the machine's memory.
TEST_F(SimProgram, AKeyFileWithoutEndIsRefusedNotRead) {
  const fs::path play = Scenario("play.json", R"({"steps": [{"shoot": 90}]})");
  fs::create_directories(folder / "data" / "server");
  fs::create_symlink("/dev/zero", folder / "data" / "server" / "platform.key");
  const std::string command = "ulimit -v 4000000; timeout 60 " + kSim + " --data-dir " + (folder / "data").string() +
                              " " + play.string() + " 2>&1 >/dev/null";
  EXPECT_EQ(RunCommand(command, out), 1) << out;
  EXPECT_NE(out.find("platform.key: it is larger than 4096 bytes"), std::string::npos) << out;
  EXPECT_NE(out.find("cannot make the backend's key"), std::string::npos) << out;
}

}  // namespace
