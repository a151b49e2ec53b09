#pragma once
// The service's round checkers. The game keeps one scene per process, so a process replays one
// record at a time: InProcessChecker takes turns (tests, `vorrel-server replay`), and
// WorkerProcessChecker gives each replay a worker process of its own (`PROGRAM replay-worker`:
// the record on its standard input, the verdict as one JSON line on its standard output, its CPU
// time held by setrlimit and its wall time by the caller), so the pool's replays run side by
// side and a replay that crashes or hangs costs only its worker.
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "server/core/RoundCheck.h"

namespace vorrel::replay {

// The verdict of one record as this process replays it.
server::RoundVerdict CheckRecord(const std::string& record, double cpuSeconds);

nlohmann::json VerdictJson(const server::RoundVerdict& v);
// A verdict read back; OverLimit for anything that is not one.
server::RoundVerdict VerdictFromJson(const nlohmann::json& j);

class InProcessChecker : public server::RoundChecker {
 public:
  server::RoundVerdict Check(const std::string& record, double cpuSeconds) override;

 private:
  std::mutex m_Turn;
};

class WorkerProcessChecker : public server::RoundChecker {
 public:
  // `program`: the vorrel-server binary (normally /proc/self/exe).
  explicit WorkerProcessChecker(std::string program) : m_Program(std::move(program)) {}
  server::RoundVerdict Check(const std::string& record, double cpuSeconds) override;

 private:
  std::string m_Program;
};

// The worker's side: reads one record from standard input (at most `maxBytes`), replays it
// within `cpuSeconds` and prints the verdict. Returns the exit status.
int RunReplayWorker(double cpuSeconds, size_t maxBytes);

}  // namespace vorrel::replay
