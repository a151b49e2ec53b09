// Push campaigns queued by the operator command reach each registered device once, and never a
// player tagged "NotAllow".
#include <gtest/gtest.h>

#include <algorithm>

#include "server/Players.h"

using namespace servertest;

namespace {
// The reply's status is not checked: an error reply has no "messages" member, so the result is a
// null Json, which differs from the empty array a device with nothing queued gets.
Json Poll(ServerProcess& server, const Player& p, const std::string& token) {
  return server.Call("/v1/push/poll", {{"deviceToken", token}}, p.ticket).body["messages"];
}
}  // namespace

// Three accounts hold four devices, two of them on the first account, so delivery per device can
// be told apart from delivery per account.
TEST(ServerPush, CampaignsReachEachDeviceOnceAndSkipNotAllow) {
  ServerProcess server({"--rate-limit", "0"});
  Player a = SignInGuest(server, "push-a");
  Player b = SignInGuest(server, "push-b");
  Player quiet = SignInGuest(server, "push-quiet");
  // The account and the token are separate parameters, so one token can be registered first under
  // one player and later under another, as the last part of the test does.
  auto reg = [&](const Player& p, const std::string& token) {
    return server.Call("/v1/push/register",
                       {{"deviceToken", token}, {"sendConfirmation", false},
                        {"confirmationMessage", "Push notifications registered successfully"}},
                       p.ticket);
  };
  ASSERT_EQ(reg(a, "device-a1").status, 200);
  reg(a, "device-a2");
  reg(b, "device-b");
  reg(quiet, "device-q");
  // The tag has to be in place before the campaign is queued. The count below is then 3
  // (device-a1, device-a2 and device-b), with device-q left out of the four.
  server.Call("/v1/script/execute", {{"functionName", "AddPlayerTag"}, {"functionParameter", {{"tag", "NotAllow"}}}},
              quiet.ticket);

  std::string out;
  ASSERT_EQ(RunServerCommand(server, {"push", "--type", "reward", "--message", "A gift", "--coin", "500", "--data-dir",
                              server.DataDir()},
                             &out),
            0)
      << out;
  EXPECT_NE(out.find("3 device(s)"), std::string::npos) << out;
  // This one names a single account with --to and gives no --coin, while the reward above gave no
  // --version. The missing options come back as "0" in the messages compared below.
  ASSERT_EQ(RunServerCommand(server, {"push", "--type", "comeback", "--message", "Come back", "--version", "4", "--to", b.id,
                              "--data-dir", server.DataDir()},
                             &out),
            0)
      << out;

  // Numbers given on the command line reach the device as strings, so "500" must not be written as
  // 500 here.
  Json expected = Json::array({{{"type", "reward"}, {"version", "0"}, {"message", "A gift"}, {"coin", "500"}}});
  EXPECT_EQ(Poll(server, a, "device-a1"), expected);
  EXPECT_EQ(Poll(server, a, "device-a1"), Json::array());  // once per device
  // The two polls of device-a1 must not have used up the message of the same player's other
  // device.
  EXPECT_EQ(Poll(server, a, "device-a2"), expected);
  Json forB = Poll(server, b, "device-b");
  // Device-b is due both campaigns in the order they were queued: index 0 is the reward, index 1
  // the comeback.
  ASSERT_EQ(forB.size(), 2u);
  EXPECT_EQ(forB[1], (Json{{"type", "comeback"}, {"version", "4"}, {"message", "Come back"}, {"coin", "0"}}));
  EXPECT_EQ(Poll(server, quiet, "device-q"), Json::array());
  // A valid ticket is not enough to read a queue: the device token must be registered to the
  // account that polls.
  EXPECT_EQ(ErrorOf(server.Call("/v1/push/poll", {{"deviceToken", "device-b"}}, a.ticket)), 1102);

  // A device that passes to another account does not carry the former account's queue along.
  reg(a, "device-shared");
  // The message is queued while the device still belongs to the first player; registering it again
  // under the second must leave nothing to poll.
  ASSERT_EQ(RunServerCommand(server, {"push", "--type", "comeback", "--message", "For a", "--version", "5", "--to", a.id,
                              "--data-dir", server.DataDir()}),
            0);
  reg(b, "device-shared");
  EXPECT_EQ(Poll(server, b, "device-shared"), Json::array());

  EXPECT_NE(RunServerCommand(server, {"push", "--type", "spam", "--message", "x", "--data-dir", server.DataDir()}), 0);
  EXPECT_NE(RunServerCommand(server, {"push", "--type", "reward", "--message", "x", "--to", "0000000000000001", "--data-dir",
                              server.DataDir()}),
            0);
}

TEST(ServerAdmin, PopulateAndTournamentCommands) {
  std::string dir;
  {
    ServerProcess server({"--rate-limit", "0"});
    dir = server.DataDir();
    std::string out;
    // A running server that keeps its ranks in memory holds the folder (or database); populate
    // waits for it to stop. With the ranks in Redis, any number of processes may write.
    std::vector<std::string> args = server.StorageArgs();
    // StorageArgs() names --redis only when both the PostgreSQL and the Redis variables are set,
    // so in the other set-ups the command is expected to fail while the server runs.
    bool shared = std::find(args.begin(), args.end(), "--redis") != args.end();
    EXPECT_EQ(RunServerCommand(server, {"populate", "5", "--data-dir", dir, "--platform-key-file", dir + "/test.key"}, &out) == 0,
              shared);
    server.Stop();
    // With Redis this is the second populate on the same storage, and the boards below must still
    // hold five entries each.
    ASSERT_EQ(RunServerCommand(server, {"populate", "5", "--data-dir", dir, "--platform-key-file", dir + "/test.key"}, &out), 0)
        << out;
    ASSERT_EQ(RunServerCommand(server, {"tournament", "--data-dir", dir}, &out), 0);
    EXPECT_NE(out.find("tournament version 0, ends "), std::string::npos) << out;
    server.Start();
    // Signing in without creating an account works only if populate made one with the custom id
    // "3".
    Player p = SignInGuest(server, "3", false);
    HttpReply top = server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}, {"showStatistics", true}}, p.ticket);
    ASSERT_EQ(top.body["entries"].size(), 5u);
    // The values fit a score of 1000 + n for player n: 1005 leads, and player 3 comes third, at
    // index 2.
    EXPECT_EQ(top.body["entries"][0]["value"], 1005);
    EXPECT_EQ(top.body["entries"][2]["accountId"], p.id);
    EXPECT_EQ(top.body["entries"][2]["avatarUrl"], "0");
    EXPECT_EQ(top.body["entries"][2]["displayName"], "Test3");
    HttpReply best = server.Call("/v1/leaderboard/top", {{"statisticName", "HighScore"}}, p.ticket);
    ASSERT_EQ(best.body["entries"].size(), 5u);
    EXPECT_EQ(best.body["entries"][0]["value"], 50);
    HttpReply data = server.Call("/v1/data/get", Json::object(), p.ticket);
    EXPECT_EQ(data.body["data"]["Round1"]["value"], "3");
    EXPECT_EQ(data.body["data"]["Coin"]["value"], "100");
  }
}

TEST(ServerAdmin, HelpPrintsTheUsageAndBadCommandsAreRefused) {
  std::string out;
  EXPECT_EQ(RunServerCommand({"--help"}, &out), 0);
  EXPECT_NE(out.find("usage: vorrel-server"), std::string::npos) << out;
  // Status 2 stands for a usage error, kept apart from 0 for success; the other tests only ask
  // whether a command failed.
  EXPECT_EQ(RunServerCommand({"frobnicate"}, &out), 2);
  EXPECT_EQ(RunServerCommand({"--listen"}, &out), 2);
  // A campaign's type is part of the command line: refused as any other usage error.
  EXPECT_EQ(RunServerCommand({"push", "--type", "gift", "--message", "hi"}, &out), 2);
  EXPECT_EQ(RunServerCommand({"push", "--message", "hi"}, &out), 2);
}
