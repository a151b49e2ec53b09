// vorrel-server: the game backend service, and its operator commands.
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/core/Admin.h"
#include "server/core/Errors.h"
#include "server/core/PgStorage.h"
#include "server/core/Secrets.h"
#include "server/core/SqliteStorage.h"
#include "server/http/HttpFront.h"
#include "serverd/Options.h"
#include "serverd/ReplayCommand.h"
#include "replay/ReplayChecker.h"

using namespace vorrel::server;

namespace {

// One process at a time keeps the leaderboards of a data folder in memory.
bool LockDataDir(const std::string& dir) {
  // Close-on-exec keeps the replay worker processes from inheriting the descriptor, which would
  // hold the lock after the server itself had ended. LOCK_NB makes a second process fail at once
  // instead of waiting.
  int fd = open((dir + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;  // held until the process ends
}

// Takes seconds since 1970, so 0 gives 1970-01-01T00:00:00Z.
std::string UtcText(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm utc{};
  gmtime_r(&tt, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// An empty --db selects SQLite. LockInstance relies on this same test to know which class it was
// handed.
std::unique_ptr<Storage> OpenStorage(const Options& options) {
  if (options.db.empty()) return std::make_unique<SqliteStorage>(options.dataDir + "/vorrel.db");
  return std::make_unique<PgStorage>(options.db, options.dbConnections);
}

// Null means that the ranks stay in this process's memory.
std::unique_ptr<RedisBoards> SharedRanks(const Options& options) {
  if (options.redis.empty()) return nullptr;
  RedisAddress address;
  // The result needs no check, because ParseOptions has already refused a URL that this function
  // cannot parse.
  ParseRedisUrl(options.redis, &address);
  return std::make_unique<RedisBoards>(address, 4);
}

// Without Redis the leaderboards live in this process's memory: one process at a time may serve
// the storage, and never beside instances that share their ranks in Redis (it would not see
// their writes, nor they its). False with the reason in `why`.
bool LockInstance(const Options& options, Storage& storage, std::string* why) {
  // With SQLite the lock is a file in the data folder. `why` is filled before the attempt and
  // means something only when the result is false.
  if (options.db.empty()) {
    *why = "another vorrel-server uses " + options.dataDir + "; stop it first";
    return LockDataDir(options.dataDir);
  }
  const bool shared = !options.redis.empty();
  char host[256] = "";
  // One byte is held back because a truncated host name may come without its closing zero; the
  // array starts zeroed.
  gethostname(host, sizeof host - 1);
  const std::string name = "vorrel-server " + options.command + (shared ? ", ranks in Redis" : ", ranks in memory") +
                           ", " + options.http.host + ":" + std::to_string(options.http.port) + " on " + host +
                           " pid " + std::to_string(getpid());
  std::string holder;
  // The cast holds because OpenStorage makes a PgStorage whenever --db is set, and the empty case
  // has returned above.
  if (static_cast<PgStorage&>(storage).LockInstance(shared ? PgStorage::Ranks::Shared : PgStorage::Ranks::InMemory,
                                                    name, &holder))
    return true;
  *why = shared ? "an instance that keeps its ranks in memory uses this database (" + holder +
                      "); instances with --redis cannot share it; stop it first"
                : "another instance uses this database (" + holder +
                      "); one that keeps its ranks in memory (no --redis) must be alone; stop it, or give --redis";
  return false;
}

// Each client holds a descriptor and nothing more: allow as many as the system lets us.
void RaiseDescriptorLimit() {
  rlimit limit{};
  // Raises the soft limit to the hard one, which needs no privilege. A failure is ignored and the
  // server runs with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Runs the server until SIGINT or SIGTERM and takes over the storage. The order matters: signals
// are blocked before any thread starts, and the round checker is set before requests are served.
// Returns 1 when the address cannot be bound, 0 after a stop.
int Serve(const Options& options, ServerSettings settings, std::unique_ptr<Storage> storage) {
  RaiseDescriptorLimit();
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked signals stay pending until sigwait in the stopper thread takes them; unblocked, their
  // default action would end the process with requests still in flight.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // every thread started below inherits it
  // Writing to a connection the client has closed then returns an error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  ServerCore core(std::move(settings), std::move(storage), SharedRanks(options));
  // Each submitted round is replayed in a worker process of this same program.
  vorrel::replay::WorkerProcessChecker checker("/proc/self/exe");
  core.SetRoundChecker(&checker);
  HttpFront front(core, options.http);
  // The port really bound, which differs from the one asked for when that was 0. It is the one
  // printed below.
  int port = front.Bind();
  if (port < 0) {
    std::cerr << "vorrel-server: cannot listen on " << options.http.host << ":" << options.http.port << "\n";
    return 1;
  }
  // std::endl flushes, so a program reading this output through a pipe learns the port at once.
  std::cout << "vorrel-server: listening on " << options.http.host << ":" << port << std::endl;
  // Started only after a successful bind, so the early return above leaves no thread to join.
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::cerr << "vorrel-server: stopping (signal " << signal << "); requests in flight finish\n";
    front.Stop();
  });
  front.Run();
  // The thread uses `front` and `stopSignals` by reference, and destroying a std::thread that is
  // still joinable would terminate the program.
  stopper.join();
  std::cerr << "vorrel-server: stopped\n";
  return 0;
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 for a failure while running, 0 for success; replay and
// replay-worker return their own. Commands leave as early as they can, so each does only the
// set-up it needs.
int main(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "vorrel-server: " << error << " (vorrel-server --help lists the options)\n";
    return 2;
  }
  if (!options->help.empty()) {
    std::cout << options->help;
    return 0;
  }
  // Both replay commands work without a data folder, storage, lock or key, so they branch off
  // before any of these is touched.
  if (options->command == "replay-worker")
    return vorrel::replay::RunReplayWorker(options->settings.replayCpuSeconds, options->settings.maxRecordBytes);
  if (options->command == "replay") return ReplayCommand(options->replayFile, std::cout, std::cerr);
  umask(077);  // the database, its journal and the key file hold player data and secrets
  std::error_code ec;
  // A folder made here is the owner's alone; an existing one keeps its mode (it may be shared).
  if (std::filesystem::create_directories(options->dataDir, ec)) chmod(options->dataDir.c_str(), 0700);
  // Exceptions from here on, such as those from storage, end as one line on stderr and exit code
  // 1.
  try {
    // These commands open the storage without LockInstance, so they can run while a server is
    // using it.
    if (options->command == "tournament" || options->command == "push" || options->command == "export-round") {
      auto opened = OpenStorage(*options);
      Storage& storage = *opened;
      int64_t now = ServerClock().Now();
      if (options->command == "export-round") {
        const int64_t version = options->exportVersion.value_or(CurrentTournament(storage, now).version);
        // Dereferenced without a check because the ACCOUNT option accepts only ids that
        // ParseAccountId can read.
        const auto record = VerifiedRoundRecord(storage, *ParseAccountId(options->exportAccount), version,
                                                options->exportRound);
        if (!record) {
          std::cerr << "vorrel-server: account " << options->exportAccount << " has no verified round "
                    << options->exportRound << " in tournament version " << version << "\n";
          return 1;
        }
        // Only the record goes to stdout, so redirecting it gives a file that the replay command
        // can read.
        std::cout << *record << "\n";
        return 0;
      }
      if (options->command == "tournament") {
        TournamentInfo t = CurrentTournament(storage, now);
        std::cout << "tournament version " << t.version << ", ends " << UtcText(t.endsAt) << " (in "
                  << (t.endsAt - now) << " s)\n";
        return 0;
      }
      int64_t id = 0;
      int64_t devices = QueueCampaign(storage, now, options->campaign, &id);
      std::cout << "campaign " << id << " queued for " << devices << " device(s)\n";
      return 0;
    }
    // Opened before locking because the PostgreSQL lock is taken through the storage object.
    auto storage = OpenStorage(*options);
    // The lock comes before LoadPlatformKey, so two servers started together on one SQLite folder
    // cannot both create its key file.
    if (std::string why; !LockInstance(*options, *storage, &why)) {
      std::cerr << "vorrel-server: " << why << "\n";
      return 1;
    }
    // A copy, because the key is added to the settings while the parsed options stay as they were.
    ServerSettings settings = options->settings;
    settings.platformKey = LoadPlatformKey(*options, &error);
    if (settings.platformKey.empty()) {
      std::cerr << "vorrel-server: " << error << "\n";
      return 1;
    }
    // Uses the same core as the server but no HTTP front or round checker. It has taken the lock
    // above, which is why a running server must be stopped first.
    if (options->command == "populate") {
      ServerCore core(settings, std::move(storage), SharedRanks(*options));
      Populate(core, options->populateCount);
      std::cout << options->populateCount << " test accounts on \"HighScore\" and \"TM\" version " << core.TournamentVersion() << "\n";
      return 0;
    }
    return Serve(*options, settings, std::move(storage));
  } catch (const ServiceError& e) {
    std::cerr << "vorrel-server: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vorrel-server: " << e.what() << "\n";
    return 1;
  }
}
