#pragma once
// The round replay of a vorrel-sim run's in-process backend: each submitted record is replayed in
// a worker process of vorrel-sim itself (`vorrel-sim replay-worker`), as a server replays it,
// except the rounds whose score the scenario set by hand (the "score" step stands for merges
// that were never played, so no replay can reach it): those are taken at their claims, and the
// service's other checks (ticket, seed, round, version, length) still apply to them.
#include <mutex>
#include <set>
#include <string>

#include "server/core/RoundCheck.h"
#include "replay/ReplayChecker.h"

namespace sim {

class SimRoundChecker : public vorrel::server::RoundChecker {
 public:
  explicit SimRoundChecker(std::string program) : m_Replay(std::move(program)) {}
  // The round of `ticket` had its score set by hand. An empty ticket: the round in play has not
  // got its ticket yet, so the next record with a ticket not seen before is that round's.
  void Script(const std::string& ticket);
  // A new round begins: a hand-set score still waiting for its ticket belonged to a round that
  // never had one.
  void ForgetWaiting();
  vorrel::server::RoundVerdict Check(const std::string& record, double cpuSeconds) override;

 private:
  std::mutex m_Mutex;
  std::set<std::string> m_Scripted, m_Seen;
  bool m_Waiting = false;
  vorrel::replay::WorkerProcessChecker m_Replay;
};

}  // namespace sim
