/*
 * Updates the shared TournamentState and tells followers which group of values to read again, not
 * the new value itself. Only SetOutcome compares first; the other setters announce even when the
 * same value is written again.
 */
#include "online/TournamentSession.h"

void TournamentSession::SetRoundBest(int round, int best, int verifiedSum) {
  // Only 1 and 2 are tested, so any other number lands in round3; callers must keep `round` within
  // 1 to 3.
  Y2DataEncrypt& holder = round == 1 ? m_State.round1 : round == 2 ? m_State.round2 : m_State.round3;
  holder.SetInt(best);
  if (verifiedSum >= 0) m_State.verifiedSum = verifiedSum;
  Tell(Change::RoundBest);
}

void TournamentSession::ClearRounds(int version) {
  for (Y2DataEncrypt* holder : {&m_State.round1, &m_State.round2, &m_State.round3}) holder->SetInt(0);
  m_State.roundsTmVersion = version;
  // The old sum belonged to the bests just cleared, so keeping it would pair a past total with
  // empty rounds.
  m_State.verifiedSum = -1;
  Tell(Change::RoundsCleared);
}

void TournamentSession::RestoreRounds(int round1, int round2, int round3) {
  m_State.round1.SetInt(round1);
  m_State.round2.SetInt(round2);
  m_State.round3.SetInt(round3);
  Tell(Change::RoundBest);
}

void TournamentSession::SetRoundsVersion(int version) {
  m_State.roundsTmVersion = version;
  Tell(Change::Versions);
}

void TournamentSession::SetCurrentVersion(int version) {
  m_State.currentTmVersion = version;
  Tell(Change::Versions);
}

void TournamentSession::SetPreviousVersion(int version) {
  m_State.previousTmVersion = version;
  Tell(Change::Versions);
}

void TournamentSession::SetRewardVersion(int version) {
  m_State.rewardTmVersion = version;
  Tell(Change::Versions);
}

void TournamentSession::SetPrevRank(int rank) {
  m_State.prevRank.SetInt(rank);
  Tell(Change::Versions);
}

void TournamentSession::SetRank(int rank, const std::string& rankText, int score) {
  m_State.tmRank = rank;
  // If tmScore is 900 and a reply gives rank -1 with score 0, the 900 stays while rank and text
  // are replaced.
  if (rank > 0) m_State.tmScore = score;
  m_State.tmRankTxt = rankText;
  Tell(Change::Rank);
}

void TournamentSession::SetScore(int score) {
  m_State.tmScore = score;
  Tell(Change::Rank);
}

void TournamentSession::SetOutcome(TournamentState::RoundOutcome outcome) {
  if (outcome == m_State.roundOutcome) return;
  m_State.roundOutcome = outcome;
  Tell(Change::Outcome);
}
