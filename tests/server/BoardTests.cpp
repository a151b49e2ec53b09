// Statistics and leaderboards over HTTP: "TM" across 00:00 UTC, "Trophy" sums, the tie order,
// and the indexes rebuilt from storage after a restart.
#include <gtest/gtest.h>

#include "server/Players.h"

using namespace servertest;

namespace {

// "TM" totals as sent: these boards are about ranks and versions, not about replayed rounds.
const std::vector<std::string> kTestServer = {"--rate-limit", "0", "--test-clock", "--unverified-tm"};

HttpReply Send(ServerProcess& server, const Player& p, const Json& statistics) {
  return server.Call("/v1/statistics/update", {{"statistics", statistics}}, p.ticket);
}

std::vector<std::string> Order(const HttpReply& board) {
  std::vector<std::string> ids;
  for (const auto& e : board.body["entries"]) ids.push_back(e["accountId"]);
  return ids;
}

// Seconds to add to the server's clock to land `after` seconds past the next 00:00 UTC.
int64_t OffsetPastMidnight(ServerProcess& server, int64_t after) {
  int64_t endsAt = server.Get("/health").body["tournamentEndsAt"];
  return endsAt - static_cast<int64_t>(std::time(nullptr)) + after;
}

}  // namespace

TEST(ServerBoards, TournamentCrossesMidnightAndTheEndedBoardStaysFrozen) {
  ServerProcess server(kTestServer);
  int64_t v0 = server.Get("/health").body["tournamentVersion"];
  EXPECT_EQ(v0, 0);
  Player a = SignInGuest(server, "tm-a");
  Player b = SignInGuest(server, "tm-b");
  ASSERT_EQ(Send(server, a, {{{"name", "TM"}, {"value", 3000}, {"version", v0}}}).status, 200);
  ASSERT_EQ(Send(server, b, {{{"name", "TM"}, {"value", 4000}, {"version", v0}}}).status, 200);
  EXPECT_EQ(ErrorOf(Send(server, a, {{{"name", "TM"}, {"value", 10}}})), 1000);  // a "TM" write names its version
  EXPECT_EQ(ErrorOf(Send(server, a, {{{"name", "TM"}, {"value", 10}, {"version", v0 + 1}}})), 1106);

  ASSERT_EQ(server.Call("/v1/test/clock", {{"offsetSeconds", OffsetPastMidnight(server, 5)}}).status, 200);
  int64_t v1 = server.Get("/health").body["tournamentVersion"];
  EXPECT_EQ(v1, v0 + 1);

  // The ended tournament refuses writes, also inside a request that carries other statistics.
  HttpReply late = Send(server, a, {{{"name", "HighScore"}, {"value", 50}}, {{"name", "TM"}, {"value", 9000}, {"version", v0}}});
  EXPECT_EQ(ErrorOf(late), 1106);
  EXPECT_EQ(late.status, 409);
  EXPECT_EQ(server.Call("/v1/statistics/get", Json::object(), a.ticket).body["statistics"], Json::array());

  HttpReply current = server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"maxResultsCount", 100}}, a.ticket);
  EXPECT_EQ(current.body["version"], v1);
  EXPECT_EQ(current.body["entries"].size(), 0u);
  HttpReply ended = server.Call("/v1/leaderboard/top",
                                {{"statisticName", "TM"}, {"maxResultsCount", 3}, {"version", v0}, {"showStatistics", true}},
                                a.ticket);
  EXPECT_EQ(ended.body["version"], v0);
  EXPECT_EQ(Order(ended), (std::vector<std::string>{b.id, a.id}));
  EXPECT_EQ(ended.body["entries"][1]["value"], 3000);
  HttpReply mine = server.Call("/v1/leaderboard/around", {{"statisticName", "TM"}, {"maxResultsCount", 1}, {"version", v0}},
                               a.ticket);
  EXPECT_EQ(mine.body["entries"][0]["position"], 1);
  EXPECT_EQ(ErrorOf(server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", v1 + 1}}, a.ticket)), 1000);

  ASSERT_EQ(Send(server, a, {{{"name", "TM"}, {"value", 100}, {"version", v1}}}).status, 200);
  HttpReply stats = server.Call("/v1/statistics/get", Json::object(), a.ticket);
  ASSERT_EQ(stats.body["statistics"].size(), 1u);
  EXPECT_EQ(stats.body["statistics"][0]["version"], v1);
  EXPECT_EQ(stats.body["statistics"][0]["value"], 100);

  // Without an entry in the current tournament the around-player read answers the player's own
  // entry valued 0.
  HttpReply none = server.Call("/v1/leaderboard/around", {{"statisticName", "TM"}, {"maxResultsCount", 1}}, b.ticket);
  ASSERT_EQ(none.body["entries"].size(), 1u);
  EXPECT_EQ(none.body["entries"][0]["value"], 0);
  EXPECT_EQ(none.body["entries"][0]["accountId"], b.id);

  // Two tournaments later the first board is no longer kept in memory: read, it comes back from
  // storage, in the same order.
  ASSERT_EQ(server.Call("/v1/test/clock", {{"offsetSeconds", OffsetPastMidnight(server, 5)}}).status, 200);
  EXPECT_EQ(server.Get("/health").body["tournamentVersion"], v1 + 1);
  a = SignInGuest(server, "tm-a", false);  // the tickets have lapsed by now
  b = SignInGuest(server, "tm-b", false);
  EXPECT_EQ(Order(server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", v0}}, a.ticket)),
            (std::vector<std::string>{b.id, a.id}));
  EXPECT_EQ(server.Call("/v1/leaderboard/around", {{"statisticName", "TM"}, {"version", v0}}, b.ticket)
                .body["entries"][0]["position"],
            0);
  EXPECT_EQ(server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", v1}}, a.ticket)
                .body["entries"][0]["value"],
            100);
  EXPECT_EQ(ErrorOf(Send(server, a, {{{"name", "TM"}, {"value", 200}, {"version", v1}}})), 1106);

  // After a restart the version and every board are as they were: the version begun is kept in
  // storage, so a clock that is behind (here the test offset is gone) never reopens an ended one.
  server.Stop();
  server.Start();
  EXPECT_EQ(server.Get("/health").body["tournamentVersion"], v1 + 1);
  EXPECT_EQ(ErrorOf(Send(server, SignInGuest(server, "tm-a", false), {{{"name", "TM"}, {"value", 1}, {"version", v1}}})),
            1106);
  Player again = SignInGuest(server, "tm-a", false);
  EXPECT_EQ(Order(server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", v0}}, again.ticket)),
            (std::vector<std::string>{b.id, a.id}));

  // Old boards read in turn push each other out of memory and come back right.
  server.Call("/v1/test/clock", {{"offsetSeconds", OffsetPastMidnight(server, 5) + 86400}});
  ASSERT_EQ(server.Get("/health").body["tournamentVersion"], v0 + 4);
  again = SignInGuest(server, "tm-a", false);
  auto top = [&](int64_t version) {
    return server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"version", version}}, again.ticket);
  };
  for (int64_t version : {v0, v0 + 2, v1, v0 + 3, v0, v1}) {
    HttpReply board = top(version);
    ASSERT_EQ(board.status, 200);
    EXPECT_EQ(board.body["version"], version);
    if (version == v0) EXPECT_EQ(Order(board), (std::vector<std::string>{b.id, a.id}));
    else if (version == v1) EXPECT_EQ(Order(board), std::vector<std::string>{a.id});
    else EXPECT_EQ(board.body["entries"].size(), 0u);
  }
}

TEST(ServerBoards, TrophySumsAndHighScoreKeepsTheBest) {
  ServerProcess server(kTestServer);
  Player p = SignInGuest(server, "trophy");
  for (int t : {0, 100, 80, 10}) ASSERT_EQ(Send(server, p, {{{"name", "Trophy"}, {"value", t}}}).status, 200);
  Send(server, p, {{{"name", "HighScore"}, {"value", 700}}, {{"name", "HighScore"}, {"value", 600}}});
  HttpReply stats = server.Call("/v1/statistics/get", Json::object(), p.ticket);
  std::map<std::string, int64_t> values;
  for (const auto& s : stats.body["statistics"]) values[s["name"]] = s["value"];
  EXPECT_EQ(values["Trophy"], 190);
  EXPECT_EQ(values["HighScore"], 700);
  HttpReply top = server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}, {"showStatistics", true}}, p.ticket);
  Json expected = Json::array({{{"name", "HighScore"}, {"value", 700}}, {{"name", "Trophy"}, {"value", 190}}});
  EXPECT_EQ(top.body["entries"][0]["statistics"], expected);
  EXPECT_EQ(ErrorOf(Send(server, p, {{{"name", "Gold"}, {"value", 1}}})), 1000);
  EXPECT_EQ(ErrorOf(Send(server, p, {{{"name", "Trophy"}, {"value", "10"}}})), 1000);
  EXPECT_EQ(ErrorOf(Send(server, p, {{{"name", "Trophy"}, {"value", 1LL << 40}}})), 1000);
}

TEST(ServerBoards, EqualValuesRankByWhoReachedThemFirst) {
  ServerProcess server(kTestServer);
  Player first = SignInGuest(server, "tie-first");
  Player second = SignInGuest(server, "tie-second");
  Player top = SignInGuest(server, "tie-top");
  Player climber = SignInGuest(server, "tie-climber");
  Send(server, climber, {{{"name", "HighScore"}, {"value", 10}}});
  Send(server, first, {{{"name", "HighScore"}, {"value", 500}}});
  Send(server, second, {{{"name", "HighScore"}, {"value", 500}}});
  Send(server, top, {{{"name", "HighScore"}, {"value", 900}}});
  Send(server, first, {{{"name", "HighScore"}, {"value", 500}}});  // sent again: still reached first
  Send(server, climber, {{{"name", "HighScore"}, {"value", 500}}});  // reaches 500 last
  std::vector<std::string> expected = {top.id, first.id, second.id, climber.id};
  HttpReply board = server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}}, first.ticket);
  EXPECT_EQ(Order(board), expected);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(board.body["entries"][i]["position"], i);

  HttpReply around = server.Call("/v1/leaderboard/around", {{"statisticName", "HighScore"}, {"maxResultsCount", 3}},
                                 second.ticket);
  EXPECT_EQ(Order(around), (std::vector<std::string>{first.id, second.id, climber.id}));
  HttpReply page = server.Call("/v1/leaderboard/top",
                               {{"statisticName", "HighScore"}, {"startPosition", 2}, {"maxResultsCount", 5}}, first.ticket);
  EXPECT_EQ(Order(page), (std::vector<std::string>{second.id, climber.id}));

  server.Stop();  // the order is rebuilt from storage
  server.Start();
  Player again = SignInGuest(server, "tie-second", false);
  EXPECT_EQ(Order(server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}}, again.ticket)), expected);
}
