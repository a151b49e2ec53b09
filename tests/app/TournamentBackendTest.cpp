// The tournament's reads and the developer's filler against the real service in-process: what the
// lobby's rows carry, the reward table, and the accounts the filler leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/App.h"
#include "app/EmbeddedTransport.h"
#include "fakes/TempDir.h"
#include "app/PopulateTournament.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/backend/BackendClient.h"
#include "server/ServerProcess.h"
#include "server/core/ServerCore.h"

using namespace engine;
using nlohmann::json;

namespace {


struct Lobby : BackendViews {
  std::vector<TmRow> rows;
  int myRankSets = 0;
  void TmLeaderboardRows(const std::vector<TmRow>& r) override { rows = r; }
  int rewardShown = 0, trophies = 0;
  void TmRewardShow() override { ++rewardShown; }
  void TmRewardMyTrophy(int trophy) override { trophies += trophy; }
};

// An account made through the service's own calls, with its avatar, trophies and "TM" total.
void Player(vorrel::server::ServerCore& core, const std::string& id, const std::string& avatar, int trophy, int tm) {
  const vorrel::server::Reply login =
      core.Handle("/v1/login/custom-id", json{{"customId", id}, {"createAccount", true}}.dump(), {});
  const std::string ticket = login.body["sessionTicket"];
  core.Handle("/v1/profile/display-name", json{{"displayName", "P " + id}}.dump(), {ticket, true});
  core.Handle("/v1/profile/avatar-url", json{{"avatarUrl", avatar}}.dump(), {ticket, true});
  const json stats = {{{"name", "Trophy"}, {"value", trophy}},
                      {{"name", "TM"}, {"value", tm}, {"version", core.TournamentVersion()}}};
  core.Handle("/v1/statistics/update", json{{"statistics", stats}}.dump(), {ticket, true});
}

}  // namespace

TEST(TournamentReward, TheTablePaysByTheBandOfTheRank) {
  struct Case {
    int rank, coin, trophy;
  };
  const Case cases[] = {{1, 3000, 300},     {2, 2000, 200},   {3, 1500, 150},  {4, 1000, 100},  {10, 1000, 100},
                        {11, 500, 80},      {30, 500, 80},    {31, 400, 70},   {60, 400, 70},   {61, 300, 60},
                        {100, 300, 60},     {101, 200, 50},   {200, 200, 50},  {201, 100, 40},  {300, 100, 40},
                        {301, 60, 30},      {500, 60, 30},    {501, 30, 20},   {1000, 30, 20},  {1001, 0, 10},
                        {INT_MAX, 0, 10},   {0, 0, 10},       {-1, 0, 10},     {INT_MIN, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(BackendManager::GetTmCoin(c.rank), c.coin);
    EXPECT_EQ(BackendManager::GetTmTrophy(c.rank), c.trophy);
  }
}

// The manager on a scene of its own, logged in as a new guest of the in-process service, having
// sent a total of `total` in the current tournament.
struct TournamentFixture : ::testing::Test {
  TempDir dir{"vorrel-tm"};
  std::shared_ptr<app::EmbeddedTransport> embedded =
      std::make_shared<app::EmbeddedTransport>(dir.path.string(), "test-key");
  BackendClient client{embedded};
  MemoryPreferenceStore prefs;
  Lobby lobby;
  TournamentSession::Following rankFollowing;  // the lobby's MyRankSet, counted
  std::unique_ptr<HeadlessRunner> runner;
  GameDataManager* data = nullptr;
  BackendManager* manager = nullptr;

  void SetUp() override { Log::SetQuiet(true); }
  void PlayRound(int total) {
    runner = std::make_unique<HeadlessRunner>(&prefs);
    runner->scene().Provide<BackendViews>(lobby);
    auto* managers = runner->scene().CreateObject("Managers");
    data = managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &client;
    rankFollowing = manager->tournament.Follow([this](TournamentSession::Change change) {
      if (change == TournamentSession::Change::Rank) ++lobby.myRankSets;
    });
    runner->Boot();
    manager->GuestLogin();
    ASSERT_TRUE(RunUntil([&] { return manager->EndLogin(); }));
    manager->currentTmVersion = static_cast<int>(embedded->Core().TournamentVersion());
    manager->round1.SetInt(total);
    manager->SetTmScore();
    ASSERT_TRUE(RunUntil([&] { return manager->previousTmVersion == manager->currentTmVersion; }));
  }
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      embedded->WaitIdle();
      runner->Tick();
    }
    return done();
  }
  void TearDown() override { runner.reset(); }
};

// Avatar URLs that are not a picture's index show picture 0; trophies come from the entry's own
// "Trophy"; the reply's version becomes the current one, and the own entry gives rank and score.
TEST_F(TournamentFixture, TheLobbyRowsCarryAvatarTrophyNameAndValueAndTheOwnEntryItsRank) {
  Player(embedded->Core(), "a", "7", 40, 900);
  Player(embedded->Core(), "b", "x7", 0, 800);
  Player(embedded->Core(), "c", "30", 5, 700);
  PlayRound(750);
  manager->GetTmLeaderboard();
  manager->GetMyTM();
  ASSERT_TRUE(RunUntil([&] { return lobby.rows.size() == 4 && lobby.myRankSets == 1; }));

  EXPECT_EQ(manager->currentTmVersion, embedded->Core().TournamentVersion());
  EXPECT_EQ(manager->tmRank, 3);
  EXPECT_EQ(manager->tmRankTxt, "3rd");
  EXPECT_EQ(manager->tmScore, 750);
  struct Want {
    int avatar, trophy, value;
    std::string name;
  };
  const Want want[] = {{7, 40, 900, "P a"}, {0, 0, 800, "P b"}, {0, 0, 750, data->pfData.name}, {0, 5, 700, "P c"}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lobby.rows[i].avatar, want[i].avatar);
    EXPECT_EQ(lobby.rows[i].trophy, want[i].trophy);
    EXPECT_EQ(lobby.rows[i].value, want[i].value);
    EXPECT_EQ(lobby.rows[i].name, want[i].name);
  }
}

// The lobby opened again before the first visit's reset has reached the server (both replies
// still find the reward due) shows the reward once and pays once.
TEST_F(TournamentFixture, TwoLobbyReadsInFlightAfterMidnightPayTheRewardOnce) {
  PlayRound(500);
  const int coins = data->gameData.coin.GetInt();
  vorrel::server::ServerClock& clock = embedded->Core().Clock();
  clock.SetOffset(clock.Offset() + vorrel::server::kSecondsPerDay);
  manager->GetTmLeaderboard();
  manager->GetTmLeaderboard();
  ASSERT_TRUE(RunUntil([&] { return lobby.trophies != 0 && manager->previousTmVersion == -1; }));
  RunUntil([] { return false; });  // anything still on its way lands

  EXPECT_EQ(lobby.rewardShown, 1);
  EXPECT_EQ(lobby.trophies, 300);
  EXPECT_EQ(data->gameData.coin.GetInt(), coins + 3000);
  EXPECT_EQ(data->pfData.trophy, 300);
  EXPECT_EQ(manager->rewardTmVersion, manager->currentTmVersion);
}

TEST(TournamentFiller, WritesEachAccountWithItsTotalAndFreshData) {
  Log::SetQuiet(true);
  TempDir dir;
  app::AppOptions options;
  options.dataDir = dir.path.string();
  std::string error;
  ASSERT_EQ(app::PopulateTournament(options, 3, error), 3) << error;

  const std::string folder = options.dataDir + "/server";
  app::EmbeddedTransport server(folder, app::EmbeddedTransport::LoadOrMakeKey(folder));
  vorrel::server::ServerCore& core = server.Core();
  const vorrel::server::BoardPage page =
      core.Leaderboards().Top("TM", core.TournamentVersion(), 0, 10, false, core.TournamentVersion());
  ASSERT_EQ(page.entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(page.entries[i].value, 1003 - static_cast<int64_t>(i));
  const vorrel::server::Reply login =
      core.Handle("/v1/login/custom-id", json{{"customId", "2"}, {"createAccount", false}}.dump(), {});
  ASSERT_EQ(login.status, 200);
  const vorrel::server::Reply data = core.Handle("/v1/data/get", "{}", {login.body["sessionTicket"], true});
  EXPECT_EQ(data.body["data"]["Round1"]["value"], "2");
  EXPECT_EQ(data.body["data"]["TmVersion"]["value"], "-1");
  EXPECT_EQ(data.body["data"]["Coin"]["value"], "100");
}

TEST(TournamentFiller, WithoutABackendItSaysSoAndWritesNothing) {
  Log::SetQuiet(true);
  app::AppOptions options;  // no data folder, no server: no backend
  std::string error;
  EXPECT_EQ(app::PopulateTournament(options, 3, error), -1);
  EXPECT_FALSE(error.empty());
}

// A server started as the README says verifies rounds and takes no unverified total: the filler
// stops at the first account and says what to do instead.
TEST(TournamentFiller, AgainstAVerifyingServerItSaysWhatToDoInstead) {
  Log::SetQuiet(true);
  servertest::ServerProcess server({"--quiet"});
  app::AppOptions options;
  options.serverUrl = "http://127.0.0.1:" + std::to_string(server.Port());
  options.platformKey = server.Key();
  std::string error;
  EXPECT_EQ(app::PopulateTournament(options, 3, error), -1);
  EXPECT_NE(error.find("vorrel-server populate"), std::string::npos) << error;
  EXPECT_NE(error.find("--unverified-tm"), std::string::npos) << error;
}
