// The backend manager against the real service: in-process (the leaderboard's rows and own rank,
// a login again after the session expired) and over HTTP on loopback (the same messages; a
// service that never answers costs a time-out, never a frame).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/EmbeddedTransport.h"
#include "fakes/TempDir.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpTransport.h"
#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"
#include "server/http/HttpFront.h"

using namespace engine;
using nlohmann::json;

namespace {

// Receives what the manager reports to the screens and keeps it for the test to read.
struct Rows : BackendViews {
  std::vector<RankRow> rows;
  int ended = 0;
  // Each report replaces the last one, so the tests can wait for a non-empty list as the sign that
  // rows have arrived.
  void LeaderboardRows(const std::vector<RankRow>& r) override { rows = r; }
  void StartUpEnded(bool) override { ++ended; }
};


// A guest account with a best score, made through the service's own calls.
void Player(vorrel::server::ServerCore& core, const std::string& id, const std::string& name, int best) {
  // The login comes first because the two calls after it carry the ticket it returns.
  vorrel::server::Reply login =
      core.Handle("/v1/login/custom-id", json{{"customId", id}, {"createAccount", true}}.dump(), {});
  const std::string ticket = login.body["sessionTicket"];
  core.Handle("/v1/profile/display-name", json{{"displayName", name}}.dump(), {ticket, true});
  core.Handle("/v1/statistics/update", json{{"statistics", {{{"name", "HighScore"}, {"value", best}}}}}.dump(),
              {ticket, true});
}

// The manager holds a bare pointer to the client, and the client is built on the transport, so
// both must outlive the runner that owns the scene.
struct OnlineFixture : ::testing::Test {
  TempDir dir;
  std::shared_ptr<BackendTransport> transport;
  std::unique_ptr<BackendClient> client;
  MemoryPreferenceStore prefs;
  Rows views;
  std::unique_ptr<HeadlessRunner> runner;
  BackendManager* manager = nullptr;
  GameDataManager* store = nullptr;

  // The test must set the transport before calling this. The client is handed to the manager
  // before the scene boots, and the best score is written after it, so it replaces whatever the
  // start-up left there.
  void Boot(int best) {
    Log::SetQuiet(true);
    client = std::make_unique<BackendClient>(transport);
    runner = std::make_unique<HeadlessRunner>(&prefs);
    runner->scene().Provide<BackendViews>(views);
    auto* managers = runner->scene().CreateObject("Managers");
    store = managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = client.get();
    runner->Boot();
    store->gameData.bestScore.SetInt(best);
  }
  // Frames until `done`, letting the service answer between them (bounded).
  bool RunUntil(const std::function<bool()>& done) {
    // The condition is asked again after the loop, so it must bear being called twice once it is
    // true. When it stays false the loop gives up after 600 frames, which is at least 0.6 s of
    // real time.
    for (int i = 0; i < 600 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      runner->Tick();
    }
    return done();
  }
  // Users go before what they use: the scene, then the client, then the transport. Resetting an
  // empty pointer does nothing, so a test may call this itself and the framework can call it again
  // afterwards.
  void TearDown() override {
    runner.reset();
    client.reset();
    transport.reset();
  }
};

}  // namespace

TEST_F(OnlineFixture, TheLeaderboardRowsAndTheOwnRankComeFromTheService) {
  // 250 lies between Ann's 300 and Bob's 200, so the guest must come second of three. The round
  // with 0 must leave the guest without a rank.
  for (int best : {250, 0}) {
    SCOPED_TRACE(best);
    TempDir fresh;
    auto embedded = std::make_shared<app::EmbeddedTransport>(fresh.path.string(), "test-key");
    Player(embedded->Core(), "ann", "Ann", 300);
    Player(embedded->Core(), "bob", "Bob", 200);
    transport = embedded;
    // Stored preferences and collected rows are cleared between rounds, otherwise the second round
    // could find the first one's data and end its wait too early.
    prefs.DeleteAll();
    views = Rows{};
    Boot(best);
    manager->GuestLogin();
    ASSERT_TRUE(RunUntil([&] { return manager->EndLogin(); }));
    manager->GetMyRank();
    manager->GetLeaderboard();
    // In the round with 0 the rank text is expected to stay "-", so this wait runs through all its
    // frames and the last operand lets it pass. Those frames also give a wrong rank the time to
    // show up.
    ASSERT_TRUE(RunUntil([&] { return !views.rows.empty() && manager->myRankTxt != "-"; }) || best == 0);
    RunUntil([&] { return !views.rows.empty(); });
    const std::string me = store->pfData.name;
    if (best == 250) {
      EXPECT_EQ(manager->myRank, 2);
      EXPECT_EQ(manager->myRankTxt, "2nd");
      ASSERT_EQ(views.rows.size(), 3u);
      EXPECT_EQ(views.rows[0].rankText, "1st");
      EXPECT_EQ(views.rows[0].name, "Ann");
      EXPECT_EQ(views.rows[1].name, me);
      EXPECT_EQ(views.rows[1].score, 250);
      EXPECT_EQ(views.rows[2].rankText, "3rd");
      EXPECT_EQ(views.rows[2].score, 200);
    } else {
      EXPECT_EQ(manager->myRankTxt, "-");  // a best score of 0 has no rank
    }
    // The member lets go of the transport here. At the end of the round the local pointer goes
    // next and the folder last, so the service does not outlive the folder its file is in.
    TearDown();
  }
}

TEST_F(OnlineFixture, AnExpiredSessionLogsInAgainAndTheCallGoesThrough) {
  auto embedded = std::make_shared<app::EmbeddedTransport>(dir.path.string(), "test-key");
  embedded->WaitIdle();  // its file made before the game's clock runs: the test's frames are fast
  transport = embedded;
  Boot(500);
  manager->GuestLogin();
  ASSERT_TRUE(RunUntil([&] { return manager->EndLogin(); }));
  // 25 * 3600 is 90000 s, one hour more than the 86400 s the ticket lasts. Only the service's
  // clock moves, so the game still holds a ticket it believes in.
  embedded->Core().Clock().SetOffset(25 * 3600);  // past the ticket's 24 h
  manager->GetMyRank();
  // The folder is new and this guest is its one account, so the rank is 1 once the repeated call
  // has been answered.
  ASSERT_TRUE(RunUntil([&] { return manager->myRank == 1; }));
  EXPECT_EQ(manager->loginState, LoginStates::OnLine);
}

TEST_F(OnlineFixture, OverHttpTheGameLogsInAndReadsItsData) {
  auto key = "test-key";
  vorrel::server::ServerSettings settings;
  settings.platformKey = key;
  auto core = std::make_unique<vorrel::server::ServerCore>(
      settings, std::make_unique<vorrel::server::SqliteStorage>((dir.path / "vorrel.db").string()));
  vorrel::server::HttpOptions options;
  // Port 0 lets the system choose a free port, which Bind returns; runs side by side do not
  // collide. Bind comes before the serving thread because the client's address needs the number.
  options.port = 0;
  options.workers = 4;
  options.requestLog = false;
  vorrel::server::HttpFront front(*core, options);
  const int port = front.Bind();
  ASSERT_GT(port, 0);
  std::thread serving([&] { front.Run(); });
  transport = std::make_shared<HttpTransport>("http://127.0.0.1:" + std::to_string(port), 2);
  Boot(700);
  store->gameData.coin.SetInt(33);
  manager->GuestLogin();
  // These checks are not fatal on purpose of the thread above: returning early would destroy a
  // std::thread that is still joinable, which ends the whole process.
  EXPECT_TRUE(RunUntil([&] { return manager->EndLogin(); }));
  EXPECT_EQ(manager->loginState, LoginStates::OnLine);
  EXPECT_EQ(manager->loginType, LoginType::Guest);
  EXPECT_FALSE(manager->m_BackendId.empty());
  // The game and its client go first, so no call of theirs is under way when the server stops. The
  // join then makes sure Run has returned before the front and the core are destroyed.
  TearDown();
  front.Stop();
  serving.join();
}

TEST_F(OnlineFixture, AServiceThatNeverAnswersCostsATimeOutNotAFrame) {
  // A listening socket that accepts and never replies.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, so bind picks a free one and getsockname below reads
  // it back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // No accept call is needed: the system completes connections into the backlog by itself, and the
  // request then waits unanswered.
  ASSERT_EQ(::listen(fd, 4), 0);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  auto http = std::make_shared<HttpTransport>("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)), 1);
  // -1 means the callback has not run, which keeps it apart from the 0 expected when no reply
  // came.
  std::atomic<int> status{-1};
  const auto start = std::chrono::steady_clock::now();
  http->Post("/v1/login/custom-id", "{}", "", [&](int s, std::string) { status = s; });
  const auto posted = std::chrono::steady_clock::now() - start;
  EXPECT_LT(posted, std::chrono::milliseconds(100));  // the caller never waits
  // The callback writes to a local variable, so the request has to be finished before the test
  // reads it or returns.
  http->WaitIdle();
  EXPECT_EQ(status.load(), 0);  // no answer within the time-out
  http.reset();
  ::close(fd);
}

TEST_F(OnlineFixture, ALocalBackendFileThatCannotBeOpenedAnswersErrorsAndTheGamePlaysOffline) {
  Log::SetQuiet(true);
  Log::Clear();
  // SQLite cannot open a directory as a database file, which brings about the failure without
  // touching permissions.
  std::filesystem::create_directories(dir.path / "vorrel.db");  // a folder where the file belongs
  auto embedded = std::make_shared<app::EmbeddedTransport>(dir.path.string(), "test-key");
  std::atomic<int> status{-1};
  std::string body;
  embedded->Post("/v1/login/custom-id", R"({"customId": "x", "createAccount": true})", "",
                 [&](int s, std::string b) {
                   // The body is a plain string, so it is stored before the atomic status: whoever
                   // sees the new status can also read the finished body.
                   body = std::move(b);
                   status = s;
                 });
  embedded->WaitIdle();
  EXPECT_EQ(status.load(), 500);
  // A reply without the field gives the default 0 and fails the check just as a wrong code does.
  EXPECT_EQ(json::parse(body).value("error", 0), 1200);
  EXPECT_THROW(embedded->Core(), std::runtime_error);
  EXPECT_TRUE(Log::Contains("the local backend cannot open its file"));

  transport = embedded;
  Boot(100);
  manager->GuestLogin();
  // The result of the wait is not checked; what counts is the state the manager is in afterwards.
  RunUntil([&] { return manager->EndLogin(); });
  EXPECT_EQ(manager->loginState, LoginStates::OffLine);
}
