// The tournament session: what each write announces and what the values hold when it is told,
// and the backend manager's tournament code writing through it (the reward's reset, a newer
// tournament's verdict, the own entry, a round's outcome).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "online/BackendManager.h"
#include "online/TournamentSession.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"

using namespace engine;
using Change = TournamentSession::Change;
using Changes = std::vector<Change>;

namespace {

// Each case starts from a new state of round bests 500 and 300 and score 900, makes its one write
// through a new session, and compares the list of announcements. Nothing carries over between
// cases, so a new one can go anywhere in the table.
TEST(TournamentSession, EachWriteIsAnnouncedOnceAfterTheValuesHoldIt) {
  using Outcome = TournamentState::RoundOutcome;
  // `write` is a plain function pointer, so the lambdas in the table must capture nothing and
  // reach the state only through the session they are given.
  struct Case {
    const char* what;
    void (*write)(TournamentSession&);
    Changes told;
  };
  // Several values changed in one call still make one announcement: restoring three rounds tells
  // RoundBest once. The last case sets the outcome a new state already has, so nothing is told.
  const Case cases[] = {
      {"a round's best", [](TournamentSession& s) { s.SetRoundBest(2, 640, 1540); }, {Change::RoundBest}},
      {"rounds cleared", [](TournamentSession& s) { s.ClearRounds(8); }, {Change::RoundsCleared}},
      {"restored at start-up", [](TournamentSession& s) { s.RestoreRounds(1, 2, 3); }, {Change::RoundBest}},
      {"own entry", [](TournamentSession& s) { s.SetRank(12, "12th", 4200); }, {Change::Rank}},
      {"no own entry", [](TournamentSession& s) { s.SetRank(-1, "-", 0); }, {Change::Rank}},
      {"versions", [](TournamentSession& s) {
         // These five setters each announce on their own, hence five Versions. The parentheses in
         // `Changes(5, ...)` build five equal elements.
         s.SetCurrentVersion(8);
         s.SetPreviousVersion(7);
         s.SetRewardVersion(7);
         s.SetRoundsVersion(7);
         s.SetPrevRank(-1);
       }, Changes(5, Change::Versions)},
      {"outcome", [](TournamentSession& s) { s.SetOutcome(Outcome::Checking); }, {Change::Outcome}},
      {"the same outcome again", [](TournamentSession& s) { s.SetOutcome(Outcome::None); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TournamentState state;
    state.round1.SetInt(500);
    state.round2.SetInt(300);
    state.tmScore = 900;
    TournamentSession session(state);
    Changes told;
    std::vector<TournamentState> seen;
    // The handle must stay alive across the write, as dropping it ends the following. Each call
    // also stores a copy of the whole state, so the checks below see what the values were at that
    // moment, not what they became later.
    TournamentSession::Following f = session.Follow([&](Change change) {
      told.push_back(change);
      seen.push_back(session.state());
    });
    c.write(session);
    EXPECT_EQ(told, c.told);
    // Told after the change: what the follower read is what the session holds now.
    if (!seen.empty()) {
      // The guard above matters for the case that tells nothing, where `back()` would read an
      // empty vector.
      EXPECT_EQ(seen.back().round1.GetInt(), state.round1.GetInt());
      EXPECT_EQ(seen.back().round2.GetInt(), state.round2.GetInt());
      EXPECT_EQ(seen.back().tmRankTxt, state.tmRankTxt);
      EXPECT_EQ(seen.back().roundOutcome, state.roundOutcome);
    }
  }
}

// One state goes through the writes in sequence, so each check depends on the writes before it.
// The total 1230 is 500 + 640 + 90, but the session is handed it as an argument.
TEST(TournamentSession, TheValuesEachWriteLeaves) {
  TournamentState state;
  state.round1.SetInt(500);
  state.round3.SetInt(90);
  TournamentSession session(state);
  session.SetRoundBest(2, 640, 1230);
  EXPECT_EQ(state.round2.GetInt(), 640);
  EXPECT_EQ(state.verifiedSum, 1230);
  session.SetRank(12, "12th", 1230);
  session.SetRank(-1, "-", 0);  // no entry now: the rank goes, the last score stays
  EXPECT_EQ(state.tmRank, -1);
  EXPECT_EQ(state.tmRankTxt, "-");
  EXPECT_EQ(state.tmScore, 1230);
  session.ClearRounds(9);
  EXPECT_EQ(state.round1.GetInt() + state.round2.GetInt() + state.round3.GetInt(), 0);
  EXPECT_EQ(state.RoundsVersion(), 9);
  // A cleared total is -1, not 0, which keeps "no total yet" apart from a total of zero.
  EXPECT_EQ(state.verifiedSum, -1);
}

// Three ways for a following to end: Stop called from inside the callback, an empty handle
// assigned over the live one, and Stop called once the session is gone.
TEST(TournamentSession, FollowingEndsWithItsHandleFromInsideAnAnnouncementOrAfterTheSession) {
  TournamentState state;
  // Held by pointer so that the session can be destroyed while a handle to it still exists. The
  // state is declared first and outlives it.
  auto session = std::make_unique<TournamentSession>(state);
  int first = 0, second = 0;
  // Declared before Follow is called so that the lambda can capture it by reference and stop
  // itself.
  TournamentSession::Following a;
  a = session->Follow([&](Change) {
    ++first;
    a.Stop();
  });
  TournamentSession::Following b = session->Follow([&](Change) { ++second; });
  session->SetCurrentVersion(1);
  session->SetCurrentVersion(2);
  EXPECT_EQ(first, 1);
  // The first follower left during the first announcement, yet the second was still told of it and
  // of the next: 2 calls against 1.
  EXPECT_EQ(second, 2);
  b = TournamentSession::Following();
  session->SetCurrentVersion(3);
  EXPECT_EQ(second, 2);
  TournamentSession::Following late = session->Follow([](Change) {});
  session.reset();
  // The handle outlives its session here, so Stop has to cope with having nothing left to leave.
  late.Stop();
}

// The manager writes through its session: each reply is announced once, in the order the lobby
// relies on.
struct ManagerSession : ::testing::Test {
  // Members are destroyed in reverse order: the following goes first, then the runner with its
  // scene, and last the backend and preferences that the manager used.
  MemoryPreferenceStore prefs;
  FakeBackend backend;
  HeadlessRunner runner{&prefs};
  BackendManager* manager = nullptr;
  Changes told;
  TournamentSession::Following following;

  void SetUp() override {
    Log::SetQuiet(true);
    auto* managers = runner.scene().CreateObject("Managers");
    managers->AddComponent<GameDataManager>();
    manager = managers->AddComponent<BackendManager>();
    manager->backend = &backend;
    // The same id appears in the leaderboard reply of the first test, which makes that entry the
    // player's own.
    manager->m_BackendId = "00000000000000A1";
    runner.Boot();
    // Followed only after Boot, so whatever start-up announces stays out of `told`.
    following = manager->tournament.Follow([this](Change change) {
      // Only the screens' concerns: the versions move in between.
      if (change != Change::Versions) told.push_back(change);
    });
  }
  // Answers the latest call to the route, so the manager must already have made one. The tick is
  // needed because replies are handled on the main thread; without it the checks would run before
  // the reply is taken in.
  void Answer(const std::string& route, nlohmann::json body) {
    BackendReply ok;
    ok.body = std::move(body);
    backend.Answer(static_cast<size_t>(backend.Last(route)), ok);
    runner.Tick();
  }
};

TEST_F(ManagerSession, TheOwnEntryIsAnnouncedAsTheRank) {
  manager->GetMyTM();
  Answer("/v1/leaderboard/around",
         {{"version", 4}, {"entries", {{{"accountId", "00000000000000A1"}, {"position", 6}, {"value", 2100}}}}});
  EXPECT_EQ(told, Changes{Change::Rank});
  // Positions in the reply count from 0 and ranks from 1, so position 6 becomes rank 7.
  EXPECT_EQ(manager->tmRank, 7);
  EXPECT_EQ(manager->tmScore, 2100);
  EXPECT_EQ(manager->tmRankTxt, BackendManager::GetRankText(7));
}

TEST_F(ManagerSession, TheRewardsResetAnnouncesTheClearedRoundsOnce) {
  // Writing the fields directly announces nothing, so `told` holds only what ResetTmData itself
  // causes.
  manager->round1.SetInt(700);
  manager->round2.SetInt(400);
  manager->currentTmVersion = 6;
  manager->roundsTmVersion = 5;
  manager->ResetTmData();
  EXPECT_EQ(told, Changes{Change::RoundsCleared});
  EXPECT_EQ(manager->round1.GetInt() + manager->round2.GetInt(), 0);
  // The cleared rounds take the current tournament's version: 5 becomes 6, so later bests count
  // for the tournament now running.
  EXPECT_EQ(manager->RoundsVersion(), 6);
}

TEST_F(ManagerSession, AVerdictOfANewerTournamentClearsTheOldBestsThenSetsTheRound) {
  manager->round1.SetInt(700);
  manager->roundsTmVersion = 3;
  RoundRecord record;
  record.ticket = "t-1";
  record.round = 2;
  record.tournamentVersion = 4;
  record.score = 512;
  manager->SubmitRound(record);
  EXPECT_EQ(told, Changes{Change::Outcome});  // checking
  Answer("/v1/tournament/submit", {{"score", 512}, {"best", 512}, {"verifiedSum", 512}, {"round", 2}, {"version", 4}});
  // Clearing has to come before the new best: the other way round, the 512 just set would be wiped
  // with the old 700. Followers told of the clearing must therefore expect a RoundBest right after
  // it.
  EXPECT_EQ(told, (Changes{Change::Outcome, Change::Outcome, Change::RoundsCleared, Change::RoundBest}));
  EXPECT_EQ(manager->roundOutcome, BackendManager::RoundOutcome::Counted);
  EXPECT_EQ(manager->round1.GetInt(), 0);
  EXPECT_EQ(manager->round2.GetInt(), 512);
  EXPECT_EQ(manager->verifiedSum, 512);
}

}  // namespace
