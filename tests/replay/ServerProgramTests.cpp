// The real vorrel-server: a round submitted over HTTP is replayed in its worker processes, and
// `vorrel-server replay FILE` prints what a stored record replays to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RunCommand.h"
#include "platform/codec/Codec.h"
#include "replay/RoundPlayer.h"
#include "server/ServerProcess.h"
#include "server/core/Errors.h"

namespace {

using servertest::HttpReply;
using servertest::Json;
using servertest::ServerProcess;
using vorrel::server::ErrorCode;

std::string Base64(const RoundRecord& r) {
  return engine::codec::Base64Encode(engine::codec::ToBytes(EncodeRoundRecord(r)));
}

TEST(ServerRounds, ASubmittedRoundIsReplayedByTheServerAndByItsReplayCommand) {
  ServerProcess server({"--rate-limit", "0", "--replay-workers", "2"});
  const Json login = server.Call("/v1/login/custom-id", {{"customId", "program-round"}, {"createAccount", true}}).body;
  const std::string session = login.at("sessionTicket").get<std::string>();
  const Json t = server.Call("/v1/tournament/ticket", {{"round", 2}}, session).body;
  RoundRecord ticket;
  ticket.ticket = t.at("ticket").get<std::string>();
  ticket.seed = std::stoull(t.at("seed").get<std::string>());
  ticket.tournamentVersion = t.at("version").get<int64_t>();
  replaytest::PlayedRound played;
  {
    replaytest::RoundPlayer player(5);
    do played = player.Play(2, ticket);
    while (played.record.score == 0);
  }
  const RoundRecord& record = played.record;

  const HttpReply ok = server.Call("/v1/tournament/submit", {{"ticket", ticket.ticket}, {"record", Base64(record)}}, session);
  ASSERT_EQ(ok.status, 200) << ok.body.dump() << server.Log();
  EXPECT_EQ(ok.body.at("best"), record.score);
  EXPECT_EQ(server.Call("/v1/tournament/submit", {{"ticket", ticket.ticket}, {"record", Base64(record)}}, session)
                .body.value("error", 0),
            static_cast<int>(ErrorCode::RoundTicketUsed));
  const auto tm = [&](int64_t value) {
    return server
        .Call("/v1/statistics/update",
              {{"statistics", {{{"name", "TM"}, {"value", value}, {"version", ticket.tournamentVersion}}}}}, session)
        .body.value("error", 0);
  };
  EXPECT_EQ(tm(record.score + 1), static_cast<int>(ErrorCode::TmAboveVerified));
  EXPECT_EQ(tm(record.score), 0);
  EXPECT_NE(server.Log().find("\"TM\" " + std::to_string(record.score + 1)), std::string::npos);

  // The record as the service keeps it (base64), and one claiming a point more.
  const std::filesystem::path dir = server.DataDir();
  std::ofstream(dir / "round.txt") << Base64(record) << "\n";
  RoundRecord higher = record;
  ++higher.score;
  std::ofstream(dir / "higher.rec", std::ios::binary) << EncodeRoundRecord(higher);
  std::string out;
  EXPECT_EQ(RunCommand(std::string(VORREL_SERVER_BIN) + " replay " + (dir / "round.txt").string() + " 2>&1", out), 0) << out;
  EXPECT_NE(out.find("score " + std::to_string(record.score) + " (claimed"), std::string::npos) << out;
  EXPECT_NE(out.find("end board (" + std::to_string(played.board.size()) + " blocks"), std::string::npos) << out;
  for (const BoardBlock& b : played.board)
    EXPECT_NE(out.find("cell " + std::to_string(b.index) + " "), std::string::npos) << out;
  EXPECT_EQ(RunCommand(std::string(VORREL_SERVER_BIN) + " replay " + (dir / "higher.rec").string() + " 2>&1", out), 1);
  EXPECT_NE(out.find("NOT verified"), std::string::npos) << out;
  EXPECT_EQ(RunCommand(std::string(VORREL_SERVER_BIN) + " replay " + (dir / "missing").string() + " 2>&1", out), 2);

  // The operator's way to the record: export-round prints what the service kept for the best.
  const std::string account = login.at("accountId").get<std::string>();
  std::string exportRound = std::string(VORREL_SERVER_BIN) + " export-round --data-dir " + dir.string() + " ";
  for (const std::string& arg : server.StorageArgs()) exportRound += arg + " ";
  ASSERT_EQ(RunCommand(exportRound + account + " 2 2>/dev/null", out), 0) << out;
  EXPECT_EQ(out, Base64(record) + "\n");
  if (const char* sample = std::getenv("VORREL_SAMPLE_RECORD")) std::ofstream(sample) << out;  // tests/records/
  EXPECT_EQ(RunCommand(exportRound + account + " 1 2>&1", out), 1) << "no round 1 was played: " << out;
  EXPECT_EQ(RunCommand(exportRound + account + " 4 2>&1", out), 2) << out;
  EXPECT_EQ(RunCommand(exportRound + "nobody 2 2>&1", out), 2) << out;
}

// The sample record the README replays: a round as the service keeps it (base64).
TEST(ServerRounds, TheSampleRecordReplays) {
  std::string out;
  const std::string sample = std::string(VORREL_SOURCE_DIR) + "/tests/records/round-2.txt";
  const int status = RunCommand(std::string(VORREL_SERVER_BIN) + " replay " + sample + " 2>&1", out);
  // Verified on the build that made it; a change of the game's rules may change what it replays
  // to (then make it again: VORREL_SAMPLE_RECORD=FILE build/tests/test_replay
  // --gtest_filter=ServerRounds.ASubmitted*).
  EXPECT_TRUE(status == 0 || status == 1) << out;
  EXPECT_NE(out.find("round 2 of tournament version"), std::string::npos) << out;
  EXPECT_NE(out.find("end board ("), std::string::npos) << out;
}

// The game's own path: the ticket asked for when the round is set up, the record submitted at
// its end, the "TM" total sent after the server's answer and taken.
TEST(ServerRounds, TheGamePlaysOnItsTicketAndItsTotalCounts) {
  ServerProcess server({"--rate-limit", "0"});
  replaytest::PlayedRound played;
  {
    replaytest::RoundPlayer player(11, "http://127.0.0.1:" + std::to_string(server.Port()), server.Key());
    for (int i = 0; i < 5 && played.record.score == 0; ++i) played = player.PlayOnline(1, 4);
  }
  ASSERT_GT(played.record.score, 0);
  EXPECT_FALSE(played.record.ticket.empty());
  const Json login = server.Call("/v1/login/custom-id", {{"customId", "observer"}, {"createAccount", true}}).body;
  const HttpReply top =
      server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}}, login.at("sessionTicket").get<std::string>());
  ASSERT_EQ(top.body.at("entries").size(), 1u) << server.Log();
  EXPECT_EQ(top.body.at("entries")[0].at("value"), played.record.score);
  EXPECT_EQ(server.Log().find("refused"), std::string::npos) << server.Log();
}

}  // namespace
