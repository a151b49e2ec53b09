// A tournament round counts only as the server's verdict says: the verdict sets the round's best
// and the total sent; refusals change nothing and say why; a busy or unanswered submission is
// kept on the device and sent again; the bests of an ended tournament never reach the next one.
#include <gtest/gtest.h>

#include <string>

#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "online/BackendManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"

using namespace engine;
using Outcome = BackendManager::RoundOutcome;

namespace {

constexpr const char* kSubmit = "/v1/tournament/submit";
constexpr const char* kStatistics = "/v1/statistics/update";

struct RoundVerdict : ::testing::Test {
  MemoryPreferenceStore prefs;
  FakeBackend backend;
  HeadlessRunner runner{&prefs};
  BackendManager* manager = nullptr;

  void SetUp() override {
    Log::SetQuiet(true);
    Log::Clear();
    auto* managers = runner.scene().CreateObject("Managers");
    managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &backend;
    manager->m_BackendId = "00000000000000A1";
    runner.Boot();
  }
  void Submit(int round, int version) {
    RoundRecord record;
    record.ticket = "ticket-" + std::to_string(round) + "-" + std::to_string(version);
    record.round = round;
    record.tournamentVersion = version;
    record.score = 123;
    manager->SubmitRound(record);
  }
  void Verdict(int round, int version, int best, int sum) {
    BackendReply ok;
    ok.body = {{"score", best}, {"best", best}, {"verifiedSum", sum}, {"round", round}, {"version", version}};
    backend.Answer(static_cast<size_t>(backend.Last(kSubmit)), ok);
    runner.Tick();  // replies come on the main thread
  }
  void Refuse(int code) {
    backend.Answer(static_cast<size_t>(backend.Last(kSubmit)), BackendReply{false, code, "refused", {}});
    runner.Tick();
  }
  int Submits() const {
    int n = 0;
    for (const auto& c : backend.calls) n += c.route == kSubmit;
    return n;
  }
  const nlohmann::json* LastTotal() const {
    const int i = backend.Last(kStatistics);
    return i < 0 ? nullptr : &backend.calls[static_cast<size_t>(i)].body["statistics"][0];
  }
  std::string LastWrite(const std::string& key) const {
    std::string value;
    for (const auto& c : backend.calls)
      if (c.kind == "UpdateUserData" && c.data.count(key)) value = c.data.at(key);
    return value;
  }
};

}  // namespace

TEST_F(RoundVerdict, TheRoundsBestAndTheTotalAreTheServers) {
  manager->round1.SetInt(400);
  manager->roundsTmVersion = 3;
  Submit(2, 3);
  EXPECT_EQ(manager->roundOutcome, Outcome::Checking);
  EXPECT_EQ(manager->round2.GetInt(), 0);  // nothing before the verdict
  EXPECT_TRUE(manager->HasPendingRound());
  Verdict(2, 3, 700, 1100);
  EXPECT_EQ(manager->roundOutcome, Outcome::Counted);
  EXPECT_EQ(manager->round1.GetInt(), 400);
  EXPECT_EQ(manager->round2.GetInt(), 700);
  EXPECT_EQ(LastWrite("Round2"), "700");
  ASSERT_TRUE(LastTotal());
  EXPECT_EQ((*LastTotal())["value"], 1100);
  EXPECT_EQ((*LastTotal())["version"], 3);
  EXPECT_FALSE(manager->HasPendingRound());
}

TEST_F(RoundVerdict, ARefusalChangesNothingAndSaysWhy) {
  const struct {
    int code;
    Outcome outcome;
    const char* key;
  } cases[] = {{1106, Outcome::TournamentEnded, "TmEnded"}, {1110, Outcome::TicketExpired, "TmExpired"},
               {1114, Outcome::TooLong, "TmTooLong"},       {1115, Outcome::NotVerified, "TmNotVerified"},
               {1113, Outcome::NotVerified, "TmNotVerified"}, {1112, Outcome::NotVerified, "TmNotVerified"}};
  manager->round1.SetInt(500);
  manager->roundsTmVersion = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    backend.Reset();
    Submit(1, 0);
    Refuse(c.code);
    EXPECT_EQ(manager->roundOutcome, c.outcome);
    EXPECT_EQ(BackendManager::RoundOutcomeKey(manager->roundOutcome), c.key);
    EXPECT_EQ(manager->round1.GetInt(), 500);
    EXPECT_EQ(LastTotal(), nullptr);
    EXPECT_EQ(LastWrite("Round1"), "");
    EXPECT_FALSE(manager->HasPendingRound());
  }
}

// Busy, then no answer, then the verdict: sent again 2 s and then 4 s later.
TEST_F(RoundVerdict, ABusyOrUnansweredSubmissionIsSentAgainWithBackoff) {
  Submit(1, 0);
  Refuse(1117);
  EXPECT_EQ(manager->roundOutcome, Outcome::Checking);
  EXPECT_TRUE(manager->HasPendingRound());
  runner.RunSeconds(1.9f);
  EXPECT_EQ(Submits(), 1);
  runner.RunSeconds(0.2f);
  ASSERT_EQ(Submits(), 2);
  Refuse(BackendReply::kNoAnswer);
  runner.RunSeconds(3.9f);
  EXPECT_EQ(Submits(), 2);
  runner.RunSeconds(0.2f);
  ASSERT_EQ(Submits(), 3);
  Verdict(1, 0, 321, 321);
  EXPECT_EQ(manager->round1.GetInt(), 321);
  EXPECT_FALSE(manager->HasPendingRound());
}

// A round ended while an earlier one still waits for the server is kept behind it, not over it.
TEST_F(RoundVerdict, RoundsWaitingForTheServerAreSentOneAfterAnother) {
  Submit(1, 0);
  Refuse(1117);
  Submit(2, 0);
  EXPECT_EQ(Submits(), 1);  // the second waits its turn
  runner.RunSeconds(2.1f);
  ASSERT_EQ(Submits(), 2);
  EXPECT_EQ(backend.calls[static_cast<size_t>(backend.Last(kSubmit))].body["ticket"], "ticket-1-0");
  Verdict(1, 0, 100, 100);
  ASSERT_EQ(Submits(), 3);
  EXPECT_EQ(backend.calls[static_cast<size_t>(backend.Last(kSubmit))].body["ticket"], "ticket-2-0");
  EXPECT_EQ(manager->roundOutcome, Outcome::Checking);  // the round played last is not in yet
  Verdict(2, 0, 50, 150);
  EXPECT_EQ(manager->round1.GetInt(), 100);
  EXPECT_EQ(manager->round2.GetInt(), 50);
  EXPECT_EQ((*LastTotal())["value"], 150);
  EXPECT_EQ(manager->roundOutcome, Outcome::Counted);
  EXPECT_FALSE(manager->HasPendingRound());
}

namespace {

// One run of the app on `prefs`, with the manager alone.
struct AppRun {
  HeadlessRunner runner;
  BackendManager* manager = nullptr;
  AppRun(PreferenceStore& prefs, FakeBackend& backend) : runner(&prefs) {
    auto* managers = runner.scene().CreateObject("Managers");
    managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &backend;
    runner.Boot();
  }
};

}  // namespace

// The record is in the preferences from the moment it is submitted: the next run sends it; an
// unreadable one is dropped with a log line.
TEST(RoundSubmission, AKeptSubmissionIsSentByTheNextRunAndAnUnreadableOneIsDropped) {
  Log::SetQuiet(true);
  std::string kept;
  {
    MemoryPreferenceStore prefs;
    FakeBackend server;
    AppRun first(prefs, server);
    RoundRecord record;
    record.ticket = "ticket-3-1";
    record.round = 3;
    record.tournamentVersion = 1;
    first.manager->SubmitRound(record);
    kept = prefs.GetString(BackendManager::kRoundPendingKey);
  }  // ended before any answer
  ASSERT_FALSE(kept.empty());
  for (const std::string& stored : {kept, std::string("{not json"), std::string(R"([{"ticket": 7}])")}) {
    SCOPED_TRACE(stored);
    Log::Clear();
    MemoryPreferenceStore device;
    device.SetString(BackendManager::kRoundPendingKey, stored);
    FakeBackend server;
    AppRun next(device, server);
    next.manager->ResumePendingRound();
    const bool readable = stored == kept;
    ASSERT_EQ(server.Last(kSubmit), readable ? 0 : -1);
    if (readable) {
      EXPECT_EQ(server.calls[0].body["ticket"], "ticket-3-1");
    }
    EXPECT_EQ(device.HasKey(BackendManager::kRoundPendingKey), readable);
    EXPECT_EQ(Log::Contains("unreadable"), !readable);
  }
}

TEST_F(RoundVerdict, TheFirstVerdictOfANewTournamentClearsTheOldBests) {
  manager->round1.SetInt(300);
  manager->round3.SetInt(90);
  manager->roundsTmVersion = 4;
  Submit(2, 5);
  Verdict(2, 5, 8, 8);
  EXPECT_EQ(manager->round1.GetInt(), 0);
  EXPECT_EQ(manager->round2.GetInt(), 8);
  EXPECT_EQ(manager->round3.GetInt(), 0);
  EXPECT_EQ(LastWrite("Round1"), "0");
  EXPECT_EQ(LastWrite("Round3"), "0");
  EXPECT_EQ(manager->roundsTmVersion, 5);
  EXPECT_EQ((*LastTotal())["value"], 8);
}
