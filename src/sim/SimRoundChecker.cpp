/*
 * Script and Check share the ticket sets and the waiting flag under one mutex. Check decodes the
 * record, settles whether its round was scripted, then either copies the claims into the verdict
 * or hands the bytes to the replay.
 */
#include "sim/SimRoundChecker.h"

#include "data/RoundRecord.h"

namespace sim {

void SimRoundChecker::Script(const std::string& ticket) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (ticket.empty())
    m_Waiting = true;
  else
    m_Scripted.insert(ticket);
}

void SimRoundChecker::ForgetWaiting() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Waiting = false;
}

vorrel::server::RoundVerdict SimRoundChecker::Check(const std::string& bytes, double cpuSeconds) {
  std::string error;
  const std::optional<RoundRecord> record = DecodeRoundRecord(bytes, &error);
  bool scripted = false;
  if (record) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // After Script(""), a resent record of seen ticket "A" leaves the flag up; a first record of
    // "B" takes it.
    if (m_Waiting && !record->ticket.empty() && !m_Seen.count(record->ticket)) {
      m_Scripted.insert(record->ticket);
      m_Waiting = false;
    }
    m_Seen.insert(record->ticket);
    scripted = m_Scripted.count(record->ticket) > 0;
  }
  // Undecodable records go here too, so `record` is set below. The mutex is already released.
  if (!scripted) return m_Replay.Check(bytes, cpuSeconds);
  vorrel::server::RoundVerdict v;
  v.outcome = vorrel::server::RoundVerdict::Outcome::Replayed;
  v.ticket = record->ticket;
  v.seed = record->seed;
  v.round = record->round;
  v.version = record->tournamentVersion;
  v.claimedScore = v.score = record->score;
  v.endTick = record->endTick;
  v.claimedClockTicks = v.clockTicks = record->clockTicks;
  v.matches = true;
  v.message = "score set by the scenario";
  return v;
}

}  // namespace sim
