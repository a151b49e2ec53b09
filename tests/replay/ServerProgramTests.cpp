// The real vorrel-server: a round submitted over HTTP is replayed in its worker processes, and
// `vorrel-server replay FILE` prints what a stored record replays to.
#include <gtest/gtest.h>

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RunCommand.h"
#include "app/EmbeddedTransport.h"
#include "online/BackendManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/FaultyTransport.h"
#include "platform/backend/HttpTransport.h"
#include "platform/codec/Codec.h"
#include "platform/store/PreferenceStore.h"
#include "replay/RoundPlayer.h"
#include "server/ServerProcess.h"
#include "server/core/Errors.h"
#include "server/core/ServerCore.h"
#include "replay/ReplayChecker.h"

namespace {

using servertest::HttpReply;
using servertest::Json;
using servertest::ServerProcess;
using vorrel::server::ErrorCode;

// The submit route takes a record in this form: the encoded bytes, then base64, so that they fit
// in a JSON string.
std::string Base64(const RoundRecord& r) {
  return engine::codec::Base64Encode(engine::codec::ToBytes(EncodeRoundRecord(r)));
}

std::string SignIn(ServerProcess& server, const std::string& customId) {
  return server.Call("/v1/login/custom-id", {{"customId", customId}, {"createAccount", true}})
      .body.at("sessionTicket")
      .get<std::string>();
}

RoundRecord TicketOf(ServerProcess& server, const std::string& session) {
  const Json t = server.Call("/v1/tournament/ticket", {{"round", 1}}, session).body;
  RoundRecord ticket;
  ticket.ticket = t.at("ticket").get<std::string>();
  ticket.seed = std::stoull(t.at("seed").get<std::string>());
  ticket.tournamentVersion = t.at("version").get<int64_t>();
  return ticket;
}

// One submission on a connection of its own (the caller's thread); the reply's error (0: taken),
// or -1 without an answer. Refusals of the rate limit are sent again, for at most 20 s.
int SubmitAlone(int port, const std::string& session, const RoundRecord& record) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(30, 0);
  const std::string body = Json{{"ticket", record.ticket}, {"record", Base64(record)}}.dump();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    auto res = client.Post("/v1/tournament/submit", {{"X-Session-Ticket", session}}, body, "application/json");
    if (!res) return -1;
    const Json reply = Json::parse(res->body, nullptr, false);
    const int error = reply.is_object() ? reply.value("error", 0) : -1;
    if (error != static_cast<int>(ErrorCode::TooManyRequests) || std::chrono::steady_clock::now() > until) return error;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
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
  // Sent again (its answer lost on the way), the same record is told the same verdict; any other
  // record on the used ticket is refused.
  const HttpReply again =
      server.Call("/v1/tournament/submit", {{"ticket", ticket.ticket}, {"record", Base64(record)}}, session);
  ASSERT_EQ(again.status, 200) << again.body.dump();
  EXPECT_EQ(again.body.at("best"), record.score);
  EXPECT_EQ(again.body.at("verifiedSum"), ok.body.at("verifiedSum"));
  RoundRecord other = record;
  other.score += 1;
  EXPECT_EQ(server.Call("/v1/tournament/submit", {{"ticket", ticket.ticket}, {"record", Base64(other)}}, session)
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
    // Stops at the first round that scores. Earlier rounds added nothing, so the account's total
    // must equal this record's score, as the leaderboard check below expects.
    for (int i = 0; i < 5 && played.record.score == 0; ++i) played = player.PlayOnline(1, 4);
  }
  ASSERT_GT(played.record.score, 0);
  EXPECT_FALSE(played.record.ticket.empty());
  // A second account reads the board. It has written no "TM" itself, so the single entry can only
  // be the game's guest.
  const Json login = server.Call("/v1/login/custom-id", {{"customId", "observer"}, {"createAccount", true}}).body;
  const HttpReply top =
      server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}}, login.at("sessionTicket").get<std::string>());
  ASSERT_EQ(top.body.at("entries").size(), 1u) << server.Log();
  EXPECT_EQ(top.body.at("entries")[0].at("value"), played.record.score);
  EXPECT_EQ(server.Log().find("refused"), std::string::npos) << server.Log();
}

// A busy server (1117) on the first submission: the record is kept on the device and sent again;
// a restart in between still sends it, and the round then counts.
TEST(ServerRounds, ABusyAnswerIsSubmittedAgainEvenAfterARestart) {
  ServerProcess server({"--rate-limit", "0"});
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
  engine::MemoryPreferenceStore device;
  replaytest::PlayedRound played;
  {
    auto faulty = std::make_shared<engine::FaultyTransport>(std::make_shared<engine::HttpTransport>(url));
    engine::BackendClient client(faulty);
    replaytest::RoundPlayer player(12, client, device);
    // Every submission of this run is answered busy, its retries too: on a loaded machine a
    // retry could otherwise come before the app ends.
    faulty->Fail("submit", 1117, 1000);
    for (int i = 0; i < 5 && played.record.score == 0; ++i) played = player.PlayOnline(1, 0.5f);
    ASSERT_GT(played.record.score, 0);
    BackendManager& backend = *BackendManager::Instance;
    EXPECT_EQ(backend.roundOutcome, BackendManager::RoundOutcome::Checking);
    EXPECT_EQ(backend.round1.GetInt(), 0);  // nothing counts before the verdict
    EXPECT_TRUE(backend.HasPendingRound());
  }  // the app ends before its retry
  auto http = std::make_shared<engine::HttpTransport>(url);
  engine::BackendClient client(http);
  replaytest::RoundPlayer again(13, client, device);
  BackendManager& backend = *BackendManager::Instance;
  ASSERT_TRUE(again.RunFor([&] { return backend.roundOutcome == BackendManager::RoundOutcome::Counted; }, 20))
      << server.Log();
  EXPECT_EQ(backend.round1.GetInt(), played.record.score);
  EXPECT_FALSE(backend.HasPendingRound());
  again.RunFor([&] { return backend.previousTmVersion == backend.currentTmVersion; }, 10);
  const Json login = server.Call("/v1/login/custom-id", {{"customId", "observer"}, {"createAccount", true}}).body;
  const HttpReply top =
      server.Call("/v1/leaderboard/top", {{"statisticName", "TM"}}, login.at("sessionTicket").get<std::string>());
  ASSERT_EQ(top.body.at("entries").size(), 1u) << server.Log();
  EXPECT_EQ(top.body.at("entries")[0].at("value"), played.record.score);
}

// The default install: the backend in-process replays a played round as the server does (here in
// worker processes of vorrel-server), and takes no total above what it verified.
TEST(ServerRounds, TheInProcessBackendVerifiesRoundsAsAServerDoes) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vorrel-embedded-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  vorrel::replay::WorkerProcessChecker checker(VORREL_SERVER_BIN);
  {
    auto embedded = std::make_shared<app::EmbeddedTransport>(dir.string(), "test-key", &checker);
    engine::BackendClient client(embedded);
    engine::MemoryPreferenceStore device;
    replaytest::RoundPlayer player(21, client, device);
    replaytest::PlayedRound played;
    for (int i = 0; i < 5 && played.record.score == 0; ++i) played = player.PlayOnline(1, 1);
    ASSERT_GT(played.record.score, 0);
    BackendManager& backend = *BackendManager::Instance;
    ASSERT_TRUE(player.RunFor([&] { return backend.roundOutcome == BackendManager::RoundOutcome::Counted; }, 10));
    EXPECT_EQ(backend.round1.GetInt(), played.record.score);
    ASSERT_TRUE(player.RunFor([&] { return backend.previousTmVersion == backend.currentTmVersion; }, 10));
    vorrel::server::ServerCore& core = embedded->Core();
    const auto page = core.Leaderboards().Top("TM", core.TournamentVersion(), 0, 10, false, core.TournamentVersion());
    ASSERT_EQ(page.entries.size(), 1u);
    EXPECT_EQ(page.entries[0].value, played.record.score);
    // A total above the verified rounds is refused.
    backend.round2.SetInt(5000);
    backend.SetTmScore();
    player.RunFor([] { return false; }, 1);
    EXPECT_EQ(core.Leaderboards().Top("TM", core.TournamentVersion(), 0, 10, false, core.TournamentVersion()).entries[0].value,
              played.record.score);
  }
  std::filesystem::remove_all(dir);
}

// One account floods the replay queue, within the default rate limit, with records that pause
// at their first frame and claim to go on for ever (or for the longest round there may be):
// meanwhile ten other players each submit a real round, and every one of them is verified. The
// 5 s bound is far above what ten idle rounds cost to replay (about 0.1 s of CPU each) and far
// below the tens of seconds the flood would hold them up if it could take the workers.
TEST(ServerRounds, OneAccountFloodingTheReplayQueueHoldsUpNoOtherPlayer) {
  ServerProcess server({"--threads", "128"});
  std::vector<std::string> honest;
  std::vector<RoundRecord> rounds;
  for (int i = 0; i < 10; ++i) honest.push_back(SignIn(server, "honest-" + std::to_string(i)));
  {
    replaytest::RoundPlayer player(21);
    for (const std::string& session : honest) rounds.push_back(player.Play(1, TicketOf(server, session), true).record);
  }
  const std::string attacker = SignIn(server, "flooder");
  std::vector<RoundRecord> flood;
  for (int i = 0; i < 40; ++i) {
    RoundRecord r = TicketOf(server, attacker);
    r.inputs = {{1, {engine::InputEvent::Kind::Key, {}, engine::Key::Back}}};
    r.endTick = i % 2 ? 0xFFFFFFFFu : 30 * 60 * 60;
    r.clockTicks = 60;
    flood.push_back(r);
  }
  std::vector<std::thread> threads;
  std::atomic<int> floodTaken{0};
  for (const RoundRecord& r : flood)
    threads.emplace_back([&, r] {
      if (SubmitAlone(server.Port(), attacker, r) == 0) ++floodTaken;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the flood is in the queue
  std::vector<int> errors(honest.size(), -2);
  std::vector<double> seconds(honest.size(), 0);
  std::vector<std::thread> players;
  for (size_t i = 0; i < honest.size(); ++i)
    players.emplace_back([&, i] {
      const auto start = std::chrono::steady_clock::now();
      errors[i] = SubmitAlone(server.Port(), honest[i], rounds[i]);
      seconds[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
  for (std::thread& t : players) t.join();
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < honest.size(); ++i) {
    EXPECT_EQ(errors[i], 0) << "player " << i;
    EXPECT_LT(seconds[i], 5.0) << "player " << i;
  }
  EXPECT_EQ(floodTaken, 0);
}

}  // namespace
