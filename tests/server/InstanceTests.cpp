// Two instances on one PostgreSQL and Redis (run by the server.postgres test; skipped on SQLite):
// what one acknowledges, the other shows at once; a midnight crossed with both running begins
// one version; a flushed Redis is rebuilt and no read guesses meanwhile; an instance killed under
// load loses no acknowledged write and the clients' retries on the other one succeed.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "server/Players.h"
#include "server/core/RedisClient.h"

using namespace servertest;

namespace {

// "TM" totals as sent, logins without their limit: these cases are about instances sharing
// ranks, not about replayed rounds or many accounts made from one address.
const std::vector<std::string> kArgs = {"--rate-limit", "0", "--login-rate-limit", "0", "--test-clock", "--unverified-tm"};

bool OnSharedStorage() {
  const char* redis = std::getenv("VORREL_TEST_REDIS_URL");
  return !TestPgUrl().empty() && redis && *redis;
}

// Two servers on one folder: the same database and Redis namespace.
struct TwoInstances {
  explicit TwoInstances(const std::vector<std::string>& args = kArgs) : one(args), two(args, one.DataDir()) {}
  ServerProcess one, two;
};

HttpReply Write(ServerProcess& server, const Player& p, const Json& statistics) {
  return server.Call("/v1/statistics/update", {{"statistics", statistics}}, p.ticket);
}

HttpReply Around(ServerProcess& server, const Player& p, const std::string& board = "HighScore") {
  return server.Call("/v1/leaderboard/around", {{"statisticName", board}, {"maxResultsCount", 1}}, p.ticket);
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(ServerInstances, AWriteOnOneIsReadOnTheOther) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  Player a = SignInGuest(one, "inst-a");
  Player b = SignInGuest(two, "inst-b");
  ASSERT_EQ(one.Call("/v1/profile/display-name", {{"displayName", "Alice"}}, a.ticket).status, 200);
  for (int score = 100; score <= 2000; score += 100) {
    // Turn by turn the lead changes hands; each write is read back on the other instance at once.
    ASSERT_EQ(Write(one, a, {{{"name", "HighScore"}, {"value", score}}}).status, 200);
    EXPECT_EQ(Around(two, a).body["entries"][0]["value"], score);
    ASSERT_EQ(Write(two, b, {{{"name", "HighScore"}, {"value", score + 50}}}).status, 200);
    EXPECT_EQ(Around(one, b).body["entries"][0]["position"], 0);
    EXPECT_EQ(Around(one, a).body["entries"][0]["position"], 1);
  }
  HttpReply top = two.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}, {"showStatistics", true}}, b.ticket);
  ASSERT_EQ(top.body["entries"].size(), 2u);
  EXPECT_EQ(top.body["entries"][1]["displayName"], "Alice");
  EXPECT_EQ(top.body["entries"][1]["statistics"][0], (Json{{"name", "HighScore"}, {"value", 2000}}));
  // Sessions and data live in the database: a ticket from one instance works on the other.
  ASSERT_EQ(two.Call("/v1/data/update", {{"data", {{"Coin", "42"}}}}, a.ticket).status, 200);
  EXPECT_EQ(one.Call("/v1/data/get", Json::object(), a.ticket).body["data"]["Coin"]["value"], "42");
}

TEST(ServerInstances, AMidnightCrossedWithBothRunningBeginsOneVersion) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  Player a = SignInGuest(one, "mid-a");
  int64_t endsAt = one.Get("/health").body["tournamentEndsAt"];
  int64_t offset = endsAt - static_cast<int64_t>(std::time(nullptr)) + 5;
  ASSERT_EQ(Write(two, a, {{{"name", "TM"}, {"value", 10}, {"version", 0}}}).status, 200);

  // Only the first instance's clock has passed midnight: the version it begins holds for both,
  // so the second refuses a late write to the ended board though its own clock still says 0.
  ASSERT_EQ(one.Call("/v1/test/clock", {{"offsetSeconds", offset}}).status, 200);
  EXPECT_EQ(one.Get("/health").body["tournamentVersion"], 1);
  EXPECT_EQ(ErrorOf(Write(two, a, {{{"name", "TM"}, {"value", 20}, {"version", 0}}})), 1106);
  ASSERT_EQ(Write(two, a, {{{"name", "TM"}, {"value", 30}, {"version", 1}}}).status, 200);
  EXPECT_EQ(two.Get("/health").body["tournamentVersion"], 1);

  // Both clocks past midnight, requests on both at once: still exactly one version begun.
  ASSERT_EQ(two.Call("/v1/test/clock", {{"offsetSeconds", offset}}).status, 200);
  ASSERT_EQ(one.Call("/v1/test/clock", {{"offsetSeconds", offset + 86400}}).status, 200);
  ASSERT_EQ(two.Call("/v1/test/clock", {{"offsetSeconds", offset + 86400}}).status, 200);
  std::thread other([&] { two.Get("/health"); });
  one.Get("/health");
  other.join();
  EXPECT_EQ(one.Get("/health").body["tournamentVersion"], 2);
  EXPECT_EQ(two.Get("/health").body["tournamentVersion"], 2);
  std::string logs = one.Log();  // both instances write to the folder's one log
  EXPECT_EQ(Count(logs, "tournament version 1 begins"), 1u) << logs;
  EXPECT_EQ(Count(logs, "tournament version 2 begins"), 1u) << logs;
  Player again = SignInGuest(two, "mid-a", false);
  EXPECT_EQ(one.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", 1}}, again.ticket)
                .body["entries"][0]["value"],
            30);
}

TEST(ServerInstances, ADeletedGuestIsSignedOutOnEveryInstance) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  Player owner = SignInPlatform(one, "inst-owner");
  Player guest = SignInGuest(two, "inst-guest");
  ASSERT_EQ(two.Call("/v1/data/get", Json::object(), guest.ticket).status, 200);  // known to the second
  EXPECT_EQ(ErrorOf(two.Call("/v1/account/link-platform",
                             {{"serverAuthCode", PlatformCode(two, "inst-owner")}, {"forceLink", false}}, guest.ticket)),
            1012);
  Player switched = SignInPlatform(one, "inst-owner");
  HttpReply deleted = one.Call("/v1/script/execute",
                               {{"functionName", "DeleteGuestPlayer"}, {"functionParameter", {{"GuestPlayerId", guest.id}}},
                                {"generatePlayStreamEvent", false}},
                               switched.ticket);
  ASSERT_EQ(deleted.status, 200) << deleted.body.dump();
  EXPECT_EQ(ErrorOf(two.Call("/v1/data/get", Json::object(), guest.ticket)), 1100);
  EXPECT_EQ(ErrorOf(two.Call("/v1/login/custom-id", {{"customId", "inst-guest"}, {"createAccount", true}})), 1322);
  EXPECT_EQ(owner.id, switched.id);
}

TEST(ServerInstances, AFlushedRedisIsRebuiltAndNoReadGuessesMeanwhile) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  std::vector<Player> players;
  for (int i = 0; i < 40; ++i) {
    players.push_back(SignInGuest(i % 2 ? one : two, "flush-" + std::to_string(i)));
    ASSERT_EQ(Write(i % 2 ? two : one, players.back(), {{{"name", "HighScore"}, {"value", 1000 - i}}}).status, 200);
  }
  vorrel::server::RedisAddress address;
  ASSERT_TRUE(vorrel::server::ParseRedisUrl(std::getenv("VORREL_TEST_REDIS_URL"), &address));
  ASSERT_EQ(vorrel::server::RedisClient(address).Call({"FLUSHALL"}).text, "OK");

  // Every read is either refused (1201, 503) or right; within a few seconds all are right again.
  size_t refused = 0, right = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (right < 200 && std::chrono::steady_clock::now() < deadline) {
    size_t i = (refused + right) % players.size();
    HttpReply r = Around(i % 2 ? one : two, players[i]);
    if (r.status == 503) {
      EXPECT_EQ(ErrorOf(r), 1201);
      ++refused;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    ASSERT_EQ(r.status, 200) << r.body.dump() << one.Log();
    EXPECT_EQ(r.body["entries"][0]["position"], i);
    EXPECT_EQ(r.body["boardSize"], players.size());
    ++right;
  }
  EXPECT_EQ(right, 200u) << refused << " refused" << one.Log();
  EXPECT_GT(refused, 0u);  // the first read after the flush cannot have been answered
}

TEST(ServerInstances, AnInstanceKilledUnderLoadLosesNoAcknowledgedWrite) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  constexpr int kWriters = 4, kWrites = 90;  // data keys: under the 100-key limit
  std::vector<Player> players;
  for (int w = 0; w < kWriters; ++w) players.push_back(SignInGuest(one, "kill-" + std::to_string(w)));
  std::atomic<bool> killed{false};
  std::vector<int> ackedBeforeKill(kWriters, 0), retried(kWriters, 0);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      auto connect = [](int port) {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
        c->set_read_timeout(5, 0);
        return c;
      };
      auto client = connect(one.Port());
      bool onOne = true;
      for (int n = 1; n <= kWrites;) {
        Json body = {{"data", {{"k" + std::to_string(n), std::to_string(n)}}}};
        auto res = client->Post("/v1/data/update", {{"X-Session-Ticket", players[w].ticket}}, body.dump(),
                                "application/json");
        if (res && res->status == 200) {
          if (onOne && !killed) ackedBeforeKill[w] = n;
          ++n;
        } else if (onOne) {  // the instance is gone: the client retries the same write elsewhere
          client = connect(two.Port());
          onOne = false;
          ++retried[w];
        } else {
          ADD_FAILURE() << "a retry on the other instance failed";
          return;
        }
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  killed = true;
  kill(one.Pid(), SIGKILL);
  for (auto& t : writers) t.join();
  int retries = 0;
  for (int w = 0; w < kWriters; ++w) {
    // Every write acknowledged by either instance is stored; the one cut off was retried once.
    Json data = two.Call("/v1/data/get", Json::object(), players[w].ticket).body["data"];
    ASSERT_EQ(data.size(), static_cast<size_t>(kWrites)) << data.dump();
    for (int n = 1; n <= kWrites; ++n) EXPECT_EQ(data["k" + std::to_string(n)]["value"], std::to_string(n));
    EXPECT_LE(retried[w], 1);
    retries += retried[w];
    EXPECT_LE(ackedBeforeKill[w], kWrites);
  }
  EXPECT_GT(retries, 0) << "the kill came after the writes";
}

TEST(ServerInstances, TheRateLimitCountsRequestsOnEveryInstance) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both({"--rate-limit", "1"});  // 1 per second, bursts of 60
  ServerProcess &one = both.one, &two = both.two;
  Player p = SignInGuest(one, "limited");
  int allowed = 0, refused = 0;
  for (int i = 0; i < 100; ++i) {
    HttpReply r = (i % 2 ? two : one).Call("/v1/profile/get", Json::object(), p.ticket);
    if (r.status == 200) ++allowed;
    else if (ErrorOf(r) == 1107) ++refused;
  }
  EXPECT_LE(allowed, 65);  // one burst in all, not one per instance
  EXPECT_GE(allowed, 60);
  EXPECT_EQ(allowed + refused, 100);
}

TEST(ServerInstances, TheLoginLimitCountsLoginsOnEveryInstance) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both({"--rate-limit", "0"});  // logins: 5 per second per address, bursts of 30
  int allowed = 0, refused = 0;
  for (int i = 0; i < 60; ++i) {
    HttpReply r = (i % 2 ? both.two : both.one)
                      .Call("/v1/login/custom-id", {{"customId", "many-" + std::to_string(i)}, {"createAccount", true}});
    if (r.status == 200) ++allowed;
    else if (ErrorOf(r) == 1107) ++refused;
  }
  EXPECT_LE(allowed, 40);  // one burst in all, not one per instance
  EXPECT_GE(allowed, 30);
  EXPECT_EQ(allowed + refused, 60);
}

TEST(ServerInstances, OneAccountsDataWritesOnTwoInstancesKeepTheKeyLimit) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  Player p = SignInGuest(one, "racing");
  // 8 writers, 20 new keys each, on both instances at once: 160 keys asked for, 100 allowed.
  std::atomic<int> stored{0}, limited{0}, other{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 8; ++w) {
    writers.emplace_back([&, w] {
      httplib::Client client("127.0.0.1", (w % 2 ? two : one).Port());
      for (int k = 0; k < 20; ++k) {
        Json body = {{"data", {{"w" + std::to_string(w) + "k" + std::to_string(k), "v"}, {"Shared", std::to_string(k)}}}};
        auto res = client.Post("/v1/data/update", {{"X-Session-Ticket", p.ticket}}, body.dump(), "application/json");
        if (res && res->status == 200) ++stored;
        else if (res && Json::parse(res->body, nullptr, false).value("error", 0) == 1104) ++limited;
        else ++other;
      }
    });
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(other, 0);  // no write failed for any other reason (no duplicate key, no lost turn)
  Json data = two.Call("/v1/data/get", Json::object(), p.ticket).body["data"];
  EXPECT_EQ(data.size(), 100u);
  EXPECT_EQ(stored, 99);  // "Shared" is one of the 100 keys
  EXPECT_EQ(limited, 160 - 99);
}

TEST(ServerInstances, TrophySumsFromBothInstancesAtOnceLoseNoWrite) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  Player p = SignInGuest(one, "summing");
  Player q = SignInGuest(two, "summing-too");
  std::atomic<int> failed{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 8; ++w) {
    writers.emplace_back([&, w] {
      httplib::Client client("127.0.0.1", (w % 2 ? two : one).Port());
      for (int k = 0; k < 25; ++k) {
        Json body = {{"statistics", {{{"name", "Trophy"}, {"value", 1}}}}};
        auto res = client.Post("/v1/statistics/update", {{"X-Session-Ticket", (w < 4 ? p : q).ticket}}, body.dump(),
                               "application/json");
        if (!res || res->status != 200) ++failed;
      }
    });
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(failed, 0);
  HttpReply top = one.Call("/v1/leaderboard/top", {{"statisticName", "Trophy"}}, p.ticket);
  ASSERT_EQ(top.body["entries"].size(), 2u);
  EXPECT_EQ(top.body["entries"][0]["value"], 100);  // every +1 of both instances counted, in storage and in Redis
  EXPECT_EQ(top.body["entries"][1]["value"], 100);
  EXPECT_EQ(two.Call("/v1/statistics/get", Json::object(), q.ticket).body["statistics"][0]["value"], 100);
}

TEST(ServerInstances, TopPagesAreCachedButAChangeOfTheTopIsReadAtOnceOnTheOther) {
  if (!OnSharedStorage()) GTEST_SKIP() << "needs PostgreSQL and Redis (ctest -R server.postgres)";
  TwoInstances both;
  ServerProcess &one = both.one, &two = both.two;
  std::vector<Player> players;
  for (int i = 0; i < 5; ++i) {
    players.push_back(SignInGuest(two, "top-" + std::to_string(i)));
    ASSERT_EQ(Write(two, players.back(), {{{"name", "HighScore"}, {"value", 100 * (i + 1)}}}).status, 200);
  }
  auto top = [&](ServerProcess& server, int count, bool stats) {
    return server.Call("/v1/leaderboard/top",
                       {{"statisticName", "HighScore"}, {"maxResultsCount", count}, {"showStatistics", stats}},
                       players[0].ticket)
        .body;
  };
  auto leader = [](const Json& page) { return page["entries"][0]; };
  struct Change {
    const char* what;
    std::function<void()> make;
    std::string leaderId, leaderName;
    int64_t leaderValue;
  };
  // Each change is made on the second instance between two reads of the same pages on the first.
  const Change changes[] = {
      {"a new leader", [&] { Write(two, players[0], {{{"name", "HighScore"}, {"value", 900}}}); }, players[0].id, "", 900},
      {"the leader's name", [&] { two.Call("/v1/profile/display-name", {{"displayName", "Zed"}}, players[0].ticket); },
       players[0].id, "Zed", 900},
      {"a later leader", [&] { Write(two, players[3], {{{"name", "HighScore"}, {"value", 901}}}); }, players[3].id, "", 901},
  };
  for (const auto& c : changes) {
    for (bool stats : {false, true})
      for (int count : {3, 100}) top(one, count, stats);  // cached now
    c.make();
    for (bool stats : {false, true})
      for (int count : {3, 100}) {
        Json page = top(one, count, stats);
        ASSERT_TRUE(page.contains("entries")) << page.dump();
        EXPECT_EQ(leader(page)["accountId"], c.leaderId) << c.what << " count " << count << " stats " << stats;
        EXPECT_EQ(leader(page)["value"], c.leaderValue) << c.what;
        EXPECT_EQ(leader(page)["displayName"], c.leaderName) << c.what;
        EXPECT_EQ(page["boardSize"], 5) << c.what;
        if (stats) {
          EXPECT_EQ(leader(page)["statistics"][0]["value"], c.leaderValue) << c.what;
        }
      }
  }
}
