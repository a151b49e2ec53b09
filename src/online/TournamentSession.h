#pragma once
// The player's tournament ("TM", a new version each 00:00 UTC) as this device knows it, and who
// follows it. TournamentState holds the values under the names the backend manager has always
// shown (BackendManager derives from it, so `backend.round1`, `backend.tmRankTxt`, ... read as
// before); TournamentSession is the one way they change in play: the backend manager's tournament
// code writes through it, and each change is announced once, after the values hold it, to whoever
// follows (the lobby and the round result), instead of the writer refreshing the screens.
// Announcements come on the main thread, from a reply handler or a timed step of the manager.
#include <string>

#include "data/Y2DataEncrypt.h"
#include "platform/Followers.h"

struct TournamentState {
  // Best score of each round in the tournament `RoundsVersion()`; 0 = not played. Start-up reads
  // them from "Round1".."Round3"; the reward's reset and a newer tournament clear them.
  Y2DataEncrypt round1{0}, round2{0}, round3{0};
  // "Rank": the ended tournament's rank that reward step B pays; -1 = none (all the game writes).
  Y2DataEncrypt prevRank{-1};
  // The player's "TM" value and 1-based rank in the current tournament, as the last GetMyTM reply
  // (or the start-up's statistics) gave them; -1 and "-" when the player has no entry there.
  int tmScore = 0;
  int tmRank = -1;
  std::string tmRankTxt = "-";
  // currentTmVersion: the version the last GetTmLeaderboard reply named (-1 before any).
  // previousTmVersion ("TmVersion"): the tournament the player's last stored total went to.
  // rewardTmVersion ("TmRewardVersion"): the tournament whose reward is still due.
  int currentTmVersion = -1, previousTmVersion = -1, rewardTmVersion = -1;
  // The tournament the round bests belong to: the version their tickets named (kept on the device
  // per account); -1 when not known, and then previousTmVersion's.
  int roundsTmVersion = -1;
  int RoundsVersion() const { return roundsTmVersion != -1 ? roundsTmVersion : previousTmVersion; }
  // The server's verified sum of the round bests of `RoundsVersion()` (the total "TM" is sent as),
  // from the latest verdict; -1 before any in this run.
  int verifiedSum = -1;
  // What became of the round played last, for the round result and the lobby. A round counts
  // only once the server has verified it; every other outcome changes no round best.
  enum class RoundOutcome {
    None,             // no round yet in this run, or one that ended with 0
    Checking,         // submitted, the server's answer (or a retry) still to come
    Counted,          // verified: the round bests and the total are the server's
    Practice,         // played without a ticket (no connection when it began)
    NoConnection,     // submitted, but no answer came while its ticket lasted
    TournamentEnded,  // its tournament ended during the round
    TicketExpired,    // its ticket expired before the server had it
    TooLong,          // paused past a round's limit
    NotVerified,      // the server could not verify it
  };
  RoundOutcome roundOutcome = RoundOutcome::None;
  // The ticket of the round submitted last in this run ("" before any): only its verdict changes
  // `roundOutcome`.
  std::string latestTicket;
};

class TournamentSession {
 public:
  // What changed, for a follower to pick what it shows; the values are read from state().
  enum class Change {
    RoundBest,      // a round's best (and the verified sum) of the current rounds
    RoundsCleared,  // every round best is 0 again: a new tournament for this player
    Rank,           // tmRank, tmRankTxt, tmScore
    Outcome,        // roundOutcome
    Versions,       // currentTmVersion, previousTmVersion, rewardTmVersion, roundsTmVersion, prevRank
  };
  using Followers = engine::Followers<Change>;
  using Follower = Followers::Follower;
  using Following = Followers::Following;

  explicit TournamentSession(TournamentState& state) : m_State(state) {}

  const TournamentState& state() const { return m_State; }
  [[nodiscard]] Following Follow(Follower follower) { return m_Followers.Add(std::move(follower)); }

  // --- the writers (the backend manager's tournament code) ---
  // Round `round`'s best (1 to 3); the verified sum comes with a verdict (-1: unchanged).
  void SetRoundBest(int round, int best, int verifiedSum = -1);
  // Every round best 0, belonging to tournament `version` from now on.
  void ClearRounds(int version);
  // The bests read from the player's stored data at start-up (a value not read stays).
  void RestoreRounds(int round1, int round2, int round3);
  void SetRoundsVersion(int version);
  void SetCurrentVersion(int version);
  void SetPreviousVersion(int version);
  void SetRewardVersion(int version);
  void SetPrevRank(int rank);
  // The player's entry on the current board: `rank` -1 for none (its score then stays).
  void SetRank(int rank, const std::string& rankText, int score);
  // The "TM" value read with the statistics at start-up.
  void SetScore(int score);
  // Announced only when it changes.
  void SetOutcome(TournamentState::RoundOutcome outcome);
  void SetLatestTicket(const std::string& ticket) { m_State.latestTicket = ticket; }

 private:
  void Tell(Change change) { m_Followers.Tell(change); }
  TournamentState& m_State;
  Followers m_Followers;
};
