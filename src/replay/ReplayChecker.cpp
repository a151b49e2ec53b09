/*
 * Turns the bytes of a round record into a verdict: decode, refuse claims longer than a round,
 * replay, compare. InProcessChecker runs that path here under a lock. WorkerProcessChecker starts
 * a child process that runs it through RunReplayWorker, sends the record down one pipe and reads
 * the verdict back as JSON from another. When no verdict can be had from a worker, the caller gets
 * OverLimit with a message, not a finding about the score.
 */
#include "replay/ReplayChecker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "platform/Log.h"
#include "replay/RoundReplay.h"

extern char** environ;

namespace vorrel::replay {

using server::RoundVerdict;
using Outcome = server::RoundVerdict::Outcome;

RoundVerdict CheckRecord(const std::string& bytes, double cpuSeconds) {
  RoundVerdict v;
  std::string error;
  const std::optional<RoundRecord> record = DecodeRoundRecord(bytes, &error);
  if (!record) {
    v.outcome = Outcome::Malformed;
    v.message = error;
    return v;
  }
  // The claims are copied before any check, so later refusals still name their ticket, seed and
  // round; a Malformed verdict carries only its message.
  v.ticket = record->ticket;
  v.seed = record->seed;
  v.round = record->round;
  v.version = record->tournamentVersion;
  v.claimedScore = record->score;
  v.endTick = record->endTick;
  v.claimedClockTicks = record->clockTicks;
  // Checked before the replay: a record that claims more than a round costs no replay at all.
  if (record->endTick > server::kMaxRoundTicks || record->clockTicks > server::kRoundClockTicks) {
    v.outcome = Outcome::OverLength;
    v.message = "the record claims more frames than a round has";
    return v;
  }
  const ReplayResult result = Replay(*record, cpuSeconds);
  v.message = result.error;
  // Both flags can be set when the CPU limit is met on the very frame that ends the round; the CPU
  // limit then decides.
  if (result.outOfCpu) {
    v.outcome = Outcome::OverLimit;
    return v;
  }
  if (result.tooLong) {
    v.outcome = Outcome::TooLong;
    return v;
  }
  // A round that did not begin or ran past the record's end also lands here, with score 0 and no
  // match, because Matches wants an empty error.
  v.outcome = Outcome::Replayed;
  v.score = result.score;
  v.clockTicks = result.clockTicks;
  v.matches = Matches(*record, result);
  v.board = BoardText(result.board);
  // A replay error keeps its own message. Otherwise the differences are spelled out; equal shot
  // counts with different digests read "30 shots (claimed 30, other shots)".
  if (!v.matches && v.message.empty())
    v.message = "replayed to score " + std::to_string(result.score) + " (claimed " + std::to_string(record->score) +
                "), end frame " + std::to_string(result.endTick) + " (claimed " + std::to_string(record->endTick) +
                "), " + std::to_string(result.replayed.shots) + " shots (claimed " + std::to_string(record->shots) +
                (result.replayed.shotDigest == record->shotDigest ? ")" : ", other shots)");
  return v;
}

// The keys must stay the same as in VerdictFromJson, where one missing key discards the whole
// verdict. The seed travels as decimal text and is read back with stoull.
nlohmann::json VerdictJson(const RoundVerdict& v) {
  return {{"outcome", static_cast<int>(v.outcome)},
          {"message", v.message},
          {"ticket", v.ticket},
          {"seed", std::to_string(v.seed)},
          {"round", v.round},
          {"version", v.version},
          {"claimedScore", v.claimedScore},
          {"endTick", v.endTick},
          {"claimedClockTicks", v.claimedClockTicks},
          {"score", v.score},
          {"clockTicks", v.clockTicks},
          {"matches", v.matches},
          {"board", v.board}};
}

RoundVerdict VerdictFromJson(const nlohmann::json& j) {
  RoundVerdict v;
  try {
    const int outcome = j.at("outcome").get<int>();
    // OverLength is taken as the highest outcome: one added after it would be refused here until
    // this bound moves. The throw ends in the catch below.
    if (outcome < 0 || outcome > static_cast<int>(Outcome::OverLength)) throw std::runtime_error("outcome");
    v.outcome = static_cast<Outcome>(outcome);
    v.message = j.at("message").get<std::string>();
    v.ticket = j.at("ticket").get<std::string>();
    v.seed = std::stoull(j.at("seed").get<std::string>());
    v.round = j.at("round").get<int>();
    v.version = j.at("version").get<int64_t>();
    v.claimedScore = j.at("claimedScore").get<int>();
    v.endTick = j.at("endTick").get<uint32_t>();
    v.claimedClockTicks = j.at("claimedClockTicks").get<uint32_t>();
    v.score = j.at("score").get<int>();
    v.clockTicks = j.at("clockTicks").get<uint32_t>();
    v.matches = j.at("matches").get<bool>();
    v.board = j.at("board").get<std::string>();
  } catch (const std::exception&) {
    // Some fields may be filled already when a later one throws, so the reset keeps a half-read
    // verdict from getting out.
    v = RoundVerdict{};
    v.outcome = Outcome::OverLimit;
    v.message = "the replay worker gave no verdict";
  }
  return v;
}

RoundVerdict InProcessChecker::Check(const std::string& record, double cpuSeconds) {
  // Held for the whole replay, since the scene is one per process. Waiting here uses up none of
  // cpuSeconds, which Replay counts from its own start.
  std::lock_guard turn(m_Turn);
  return CheckRecord(record, cpuSeconds);
}

namespace {

RoundVerdict WorkerFailed(const std::string& why) {
  RoundVerdict v;
  v.outcome = Outcome::OverLimit;
  v.message = why;
  return v;
}

bool WriteAll(int fd, const std::string& data) {
  size_t at = 0;
  // A pipe may take only part of the data per write, so the loop goes on from where the last one
  // stopped.
  while (at < data.size()) {
    const ssize_t n = write(fd, data.data() + at, data.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

RoundVerdict WorkerProcessChecker::Check(const std::string& record, double cpuSeconds) {
  int in[2], out[2];
  // Close-on-exec keeps these descriptors out of workers that other threads spawn meanwhile; a
  // stray copy of in[1] would keep this worker from seeing the end of its input.
  if (pipe2(in, O_CLOEXEC) != 0) return WorkerFailed("no pipe for the replay worker");
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return WorkerFailed("no pipe for the replay worker");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lose the close-on-exec flag, so the worker keeps its pipe ends as
  // descriptors 0 and 1.
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  const std::string cpu = std::to_string(cpuSeconds);
  const std::string bytes = std::to_string(record.size());
  char* argv[] = {const_cast<char*>(m_Program.c_str()), const_cast<char*>("replay-worker"),
                  const_cast<char*>(cpu.c_str()), const_cast<char*>(bytes.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, m_Program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the worker's ends; with out[1] still open here, the read below would not see
  // end of file when the worker exits.
  close(in[0]);
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return WorkerFailed("the replay worker did not start");
  }
  // The worker reads the whole record before it writes, so the record goes first.
  WriteAll(in[1], record);
  // Closing marks the end of the record: the worker reads until end of file before it replays.
  close(in[1]);
  std::string reply;
  // Its CPU limit plus the start-up and some slack, in wall time on a busy machine.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int64_t>(cpuSeconds * 4000) + 5000);
  char buffer[4096];
  for (;;) {
    // Worked out anew each time round, so output in small pieces does not extend the deadline. For
    // cpuSeconds 2 it lies 2 * 4000 + 5000 = 13000 ms after the record was written.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
    // Stops collecting past 1 MiB, so a runaway worker cannot fill the caller's memory.
    if (reply.size() > (1u << 20)) break;
  }
  close(out[0]);
  kill(pid, SIGKILL);  // done or not, it ends here (a finished worker is already gone)
  int status = 0;
  // Reaps the worker so that no zombie stays behind. The status is not looked at; the reply alone
  // decides.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The verdict is the last line.
  while (!reply.empty() && reply.back() == '\n') reply.pop_back();
  const size_t line = reply.rfind('\n');
  // Parsing without exceptions gives a discarded value for an empty or broken line.
  const nlohmann::json j = nlohmann::json::parse(line == std::string::npos ? reply : reply.substr(line + 1), nullptr, false);
  if (j.is_discarded()) return WorkerFailed("the replay worker gave no verdict (over its limits?)");
  return VerdictFromJson(j);
}

int RunReplayWorker(double cpuSeconds, size_t maxBytes) {
  engine::Log::SetQuiet(true);  // standard output carries the verdict alone
  if (cpuSeconds > 0) {
    // The hard stop behind the replay's own check between frames.
    const rlim_t limit = static_cast<rlim_t>(std::ceil(cpuSeconds)) + 2;
    // For cpuSeconds 2.5 the soft limit is 3 + 2 = 5 s (SIGXCPU) and the hard one 6 s (SIGKILL).
    rlimit cpu{limit, limit + 1};
    setrlimit(RLIMIT_CPU, &cpu);
  }
  std::string record;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(0, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    record.append(buffer, static_cast<size_t>(n));
    // Nothing is printed in this case, so the caller finds no verdict. A record of exactly
    // maxBytes still passes.
    if (record.size() > maxBytes) return 2;
  }
  std::cout << VerdictJson(CheckRecord(record, cpuSeconds)).dump() << std::endl;
  return 0;
}

}  // namespace vorrel::replay
