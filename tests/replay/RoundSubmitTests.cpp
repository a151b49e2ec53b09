// Round tickets and submissions against the service's core, replayed in this process: what is
// refused and with which error, what is kept, and the "TM" cap at the verified sum.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/codec/Codec.h"
#include "replay/RoundPlayer.h"
#include "server/core/Errors.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"
#include "replay/ReplayChecker.h"

namespace {

using replaytest::PlayedRound;
using replaytest::RoundPlayer;
using vorrel::server::ErrorCode;
using vorrel::server::Json;

class Service {
 public:
  Service() : m_Dir(std::filesystem::temp_directory_path() / ("vorrel-rounds-" + vorrel::server::RandomHexKey(6))) {
    std::filesystem::create_directories(m_Dir);
    vorrel::server::ServerSettings settings;
    settings.platformKey = "round-test-key";
    settings.rateLimitPerSecond = 0;
    settings.replayWorkers = 1;
    settings.roundTicketSeconds = 2 * 86400;  // a ticket outlives its tournament (see the last case)
    core = std::make_unique<vorrel::server::ServerCore>(
        settings, std::make_unique<vorrel::server::SqliteStorage>((m_Dir / "vorrel.db").string()));
    core->SetRoundChecker(&m_Checker);
  }
  ~Service() {
    core.reset();
    std::filesystem::remove_all(m_Dir);
  }
  vorrel::server::Reply Call(const std::string& route, const Json& body, const std::string& session) {
    return core->Handle(route, body.dump(), {session, true});
  }
  struct Player {
    std::string session;
    int64_t account = 0;
  };
  Player Login(const std::string& id) {
    const Json r = Call("/v1/login/custom-id", {{"customId", id}, {"createAccount", true}}, "").body;
    return {r.at("sessionTicket").get<std::string>(), *vorrel::server::ParseAccountId(r.at("accountId").get<std::string>())};
  }
  // The ticket as the game reads it.
  RoundRecord Ticket(const Player& p, int round) {
    const Json r = Call("/v1/tournament/ticket", {{"round", round}}, p.session).body;
    RoundRecord t;
    t.ticket = r.at("ticket").get<std::string>();
    t.seed = std::stoull(r.at("seed").get<std::string>());
    t.tournamentVersion = r.at("version").get<int64_t>();
    return t;
  }
  int Submit(const Player& p, const RoundRecord& record) {
    const std::string bytes = EncodeRoundRecord(record);
    const auto reply = Call("/v1/tournament/submit",
                            {{"ticket", record.ticket}, {"record", engine::codec::Base64Encode(engine::codec::ToBytes(bytes))}},
                            p.session);
    return reply.body.value("error", 0);
  }
  int64_t Best(const Player& p, int64_t version, int round) {
    auto tx = core->Store().Begin(false);
    const auto best = tx->FindRoundBest(p.account, version, round);
    return best ? best->score : -1;
  }
  int WriteTm(const Player& p, int64_t value, int64_t version) {
    return Call("/v1/statistics/update", {{"statistics", {{{"name", "TM"}, {"value", value}, {"version", version}}}}},
                p.session)
        .body.value("error", 0);
  }
  std::unique_ptr<vorrel::server::ServerCore> core;

 private:
  std::filesystem::path m_Dir;
  vorrel::replay::InProcessChecker m_Checker;
};

// The input just before the first release of the round: where the block fired was aimed.
size_t FirstRelease(const RoundRecord& r) {
  for (size_t i = 0; i < r.inputs.size(); ++i)
    if (r.inputs[i].event.kind == engine::InputEvent::Kind::Up) return i;
  return r.inputs.size();
}

// The aim moved sideways: every position the record holds, 25 points to the right. (One input
// alone is not enough: the aim follows the latest position, and the player's first release may
// fire nothing, e.g. when it comes while the last turn still settles.)
void AimElsewhere(RoundRecord& r) {
  for (RoundInput& input : r.inputs) input.event.position.x += 25;
}

void SortByTick(RoundRecord& r) {
  std::stable_sort(r.inputs.begin(), r.inputs.end(),
                   [](const RoundInput& a, const RoundInput& b) { return a.tick < b.tick; });
}

TEST(RoundSubmit, RecordsThatDoNotFitTheirTicketOrTheirReplayAreRefusedAndTheBestStays) {
  Service service;
  const Service::Player a = service.Login("round-a"), b = service.Login("round-b");
  // Every case plays on a ticket of its own; the game's scene ends before the service replays.
  const std::vector<std::string> names = {"good",  "moved", "angle", "higher", "longer",
                                          "other", "lower", "stale", "round2"};
  std::map<std::string, RoundRecord> tickets;
  std::map<std::string, PlayedRound> played;
  for (const std::string& name : names)
    tickets[name] = service.Ticket(name == "other" ? b : a, name == "round2" ? 2 : 1);
  {
    RoundPlayer player(77);
    for (const std::string& name : names) {
      // The first round of a scene loses little time to its start; play until each case has shots.
      do played[name] = player.Play(name == "round2" ? 2 : 1, tickets[name]);
      while (played[name].record.shots < 3);
    }
  }
  const int64_t version = tickets["good"].tournamentVersion;
  ASSERT_EQ(service.Submit(a, played["good"].record), 0);
  const int64_t best = played["good"].record.score;
  ASSERT_EQ(service.Best(a, version, 1), best);

  struct Case {
    const char* name;
    std::function<void(RoundRecord&)> change;
    int error;  // 0: answered with the verdict kept
  };
  const auto code = [](ErrorCode e) { return static_cast<int>(e); };
  const Case cases[] = {
      {"moved",
       [](RoundRecord& r) {
         ++r.inputs[FirstRelease(r)].tick;
         SortByTick(r);
       },
       code(ErrorCode::RoundNotReplayed)},
      {"angle", AimElsewhere, code(ErrorCode::RoundNotReplayed)},
      {"higher", [](RoundRecord& r) { ++r.score; }, code(ErrorCode::RoundNotReplayed)},
      // Two seconds past the round's 180 s, with a touch there.
      {"longer",
       [](RoundRecord& r) {
         r.endTick = r.clockTicks = 182 * 60;
         r.inputs.push_back({r.endTick, {engine::InputEvent::Kind::Down, {270, 400}, engine::Key::Back}});
       },
       code(ErrorCode::RoundRecordTooLong)},
      // Played on b's ticket, sent by a.
      {"other", [](RoundRecord&) {}, code(ErrorCode::RoundTicketNotYours)},
      // The good record once more (its first answer lost on the way): the same verdict again.
      {"good", [](RoundRecord&) {}, 0},
      // Another record on the good record's ticket: the ticket has had its submission.
      {"good", AimElsewhere, code(ErrorCode::RoundTicketUsed)},
      // A record that names another seed than its ticket's.
      {"lower", [](RoundRecord& r) { ++r.seed; }, code(ErrorCode::RoundRecordInvalid)},
  };
  for (const Case& c : cases) {
    RoundRecord record = played[c.name].record;
    c.change(record);
    EXPECT_EQ(service.Submit(a, record), c.error) << c.name;
    EXPECT_EQ(service.Best(a, version, 1), best) << c.name;
  }
  // A ticket is good for one submission even when its record was refused.
  EXPECT_EQ(service.Submit(a, played["lower"].record), static_cast<int>(ErrorCode::RoundTicketUsed));

  // "TM" up to the verified sum of the version's round bests, not one above.
  ASSERT_EQ(service.Submit(a, played["round2"].record), 0);
  const int64_t sum = best + played["round2"].record.score;
  EXPECT_EQ(service.WriteTm(a, sum + 1, version), static_cast<int>(ErrorCode::TmAboveVerified));
  EXPECT_EQ(service.WriteTm(a, sum, version), 0);
  EXPECT_EQ(service.WriteTm(b, 1, version), static_cast<int>(ErrorCode::TmAboveVerified));

  // A ticket of the tournament before: the next UTC day has begun since it was issued.
  service.core->Clock().SetOffset(86400);
  const Service::Player again = service.Login("round-a");
  EXPECT_EQ(service.Submit(again, played["stale"].record), static_cast<int>(ErrorCode::StaleTournamentVersion));
  EXPECT_EQ(service.Best(a, version, 1), best);
}

// What reaches the service that is no record at all.
TEST(RoundSubmit, UnreadableRecordsAndUnknownTicketsAreRefused) {
  Service service;
  const Service::Player a = service.Login("round-c");
  const RoundRecord ticket = service.Ticket(a, 3);
  const auto send = [&](const std::string& id, const std::string& text) {
    return service.Call("/v1/tournament/submit", {{"ticket", id}, {"record", text}}, a.session).body.value("error", 0);
  };
  EXPECT_EQ(send("no-such-ticket", "VlJS"), static_cast<int>(ErrorCode::RoundTicketUnknown));
  EXPECT_EQ(send(ticket.ticket, "not base64!"), static_cast<int>(ErrorCode::RoundRecordInvalid));
  EXPECT_EQ(send(service.Ticket(a, 3).ticket, engine::codec::Base64Encode(engine::codec::ToBytes("VRR\x01junk"))),
            static_cast<int>(ErrorCode::RoundRecordInvalid));
  EXPECT_EQ(service.Call("/v1/tournament/ticket", {{"round", 4}}, a.session).body.value("error", 0),
            static_cast<int>(ErrorCode::BadRequest));
}

}  // namespace
