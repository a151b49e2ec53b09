// vorrel-server against a million players on "HighScore": the rank of one player and a page of
// the top 100, in-process and over loopback HTTP with keep-alive; Redis's ZREVRANK on the same
// million members as the yardstick (redis-server started here in a temporary folder and stopped
// at the end); the throughput of score writes; latencies with 200 concurrent clients.
// HTTP and Redis take turns in rounds, with one and with four cores each (taskset-style pinning).
// A plain timed program: bench_server [PLAYERS [CLIENT_CPU [SERVER_CPU]]] (default 1000000 1 2).
// Never run by the tests.
#include <httplib.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "RawHttpClient.h"
#include "RespClient.h"
#include "server/core/Secrets.h"
#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"
#include "server/http/HttpFront.h"

using namespace vorrel::server;
using Clock = std::chrono::steady_clock;

namespace {

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times are in microseconds. All fields stay zero for an empty sample set, so a count of 0 tells
// "nothing measured" from a real zero mean.
struct Stats {
  double mean = 0, p50 = 0, p99 = 0;
  size_t count = 0;
};

// Takes the samples by value because it sorts them, so the caller's vector keeps its order. The
// percentiles are plain picks from the sorted list without interpolation: 10000 samples give p50
// from index 5000 and p99 from index 9900. With the 6 values of the round summaries, p50 is index
// 3, the fourth smallest, and p99 is index 5, the largest.
Stats Summarise(std::vector<double> samples) {
  Stats s;
  if (samples.empty()) return s;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double v : samples) sum += v;
  s.count = samples.size();
  s.mean = sum / static_cast<double>(samples.size());
  s.p50 = samples[samples.size() / 2];
  s.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  return s;
}

void Print(const char* what, const Stats& s) {
  std::printf("%-52s mean %9.2f us  p50 %9.2f us  p99 %9.2f us  (n=%zu)\n", what, s.mean, s.p50, s.p99, s.count);
}

// The address is zeroed, so bind asks for port 0 and the kernel picks a free one; getsockname then
// reads back which. The socket is closed before returning because redis-server has to bind the
// port itself.
int FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Two parallel vectors: index i in both belongs to the player with custom id "p" + i. The Redis
// load depends on this pairing to give each member the score the server holds.
struct Population {
  std::vector<int64_t> accounts;
  std::vector<int64_t> scores;
};

// Players "p0" ... with a random best score each, in transactions of 10000.
Population Populate(ServerCore& core, size_t players) {
  Population pop;
  // The fixed seed gives the same scores in every run, so runs with the same player count can be
  // compared.
  std::mt19937_64 rng(2048);
  auto start = Clock::now();
  // With 25000 players the transactions cover 0-9999, 10000-19999 and 20000-24999; the min in the
  // inner loop cuts the last one short.
  for (size_t first = 0; first < players; first += 10000) {
    auto tx = core.Store().Begin(true);
    std::vector<StatisticRow> rows;
    for (size_t i = first; i < std::min(players, first + 10000); ++i) {
      Account a = core.CreateAccount(*tx, "p" + std::to_string(i), std::nullopt);
      a.displayName = "Player" + std::to_string(i);
      a.avatarUrl = std::to_string(i % 12);
      tx->SetDisplayName(a.id, a.displayName);
      tx->SetAvatarUrl(a.id, a.avatarUrl);
      int64_t score = static_cast<int64_t>(rng() % 2000000);
      for (auto& r : core.WriteStatistics(*tx, a.id, Json::array({{{"name", "HighScore"}, {"value", score}}})))
        rows.push_back(r);
      core.PublishProfile(a);
      pop.accounts.push_back(a.id);
      pop.scores.push_back(score);
    }
    // The collected rows go to Publish only after the transaction that wrote them is committed,
    // one Publish per batch.
    tx->Commit();
    core.Publish(rows);
  }
  double s = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("populated %zu players in %.1f s (%.0f players/s, bulk transactions)\n", players, s,
              static_cast<double>(players) / s);
  return pop;
}

// Logs player "p<player>" in through the same Handle that the requests use. The body does not ask
// for an account to be created, so Populate must have made that player first. The ticket goes into
// a RequestContext in-process or the X-Session-Ticket header over HTTP.
std::string Ticket(ServerCore& core, size_t player) {
  Reply r = core.Handle("/v1/login/custom-id", Json{{"customId", "p" + std::to_string(player)}}.dump(), {});
  return r.body["sessionTicket"];
}

// Times every call by itself, so percentiles are possible, at the price of two clock reads per
// call. The end time is taken before push_back stores the sample, so the storing is not measured.
template <typename F>
Stats TimeEach(size_t n, F&& f) {
  std::vector<double> samples;
  samples.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    auto t0 = Clock::now();
    f(i);
    samples.push_back(Micros(Clock::now() - t0));
  }
  return Summarise(samples);
}

// Mean time of `n` calls measured as one stretch (for calls too short to time one by one).
template <typename F>
double MeanOf(size_t n, F&& f) {
  // The two clock reads are spread over all n calls, which is why very short calls can be measured
  // this way; there are no percentiles, and n must not be 0.
  auto t0 = Clock::now();
  for (size_t i = 0; i < n; ++i) f(i);
  return Micros(Clock::now() - t0) / static_cast<double>(n);
}

// `clients` threads, each with its own keep-alive connection and player, for `seconds`.
Stats Concurrent(int port, const std::vector<std::string>& tickets, double seconds, const std::string& route,
                 const std::function<std::string(size_t client, size_t i)>& body, double* perSecond) {
  // One sample vector per client, all created before the first thread starts. Each thread appends
  // only to its own, so no lock is needed, and they are merged after the joins.
  std::vector<std::vector<double>> samples(tickets.size());
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  auto start = Clock::now();
  for (size_t c = 0; c < tickets.size(); ++c)
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      httplib::Headers headers = {{"X-Session-Ticket", tickets[c]}};
      // The stop flag is looked at between requests, so a request under way is finished and
      // counted. A failed or non-200 reply ends this client's loop but keeps its earlier samples.
      // The body is built after t0 and so is part of the measured time.
      for (size_t i = 0; !stop && i < 1000000; ++i) {
        auto t0 = Clock::now();
        auto r = client.Post(route.c_str(), headers, body(c, i), "application/json");
        if (!r || r->status != 200) break;
        samples[c].push_back(Micros(Clock::now() - t0));
      }
    });
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  // Read after the joins, not after the sleep: requests that ended past the deadline are in the
  // samples, so their time has to be in the divisor too.
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (auto& s : samples) all.insert(all.end(), s.begin(), s.end());
  *perSecond = static_cast<double>(all.size()) / elapsed;
  return Summarise(all);
}

pid_t StartRedis(const std::string& dir, int port) {
  std::fflush(stdout);  // or the child prints it again
  pid_t pid = fork();
  if (pid == 0) {
    // Linux sends this signal when the parent goes away, and the setting survives the exec. Redis
    // therefore does not outlive the benchmark when main returns early.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    freopen((dir + "/redis.log").c_str(), "w", stdout);
    execlp("redis-server", "redis-server", "--bind", "127.0.0.1", "--port", std::to_string(port).c_str(), "--dir",
           dir.c_str(), "--save", "", "--appendonly", "no", "--protected-mode", "yes", (char*)nullptr);
    // Reached only when the exec failed. _exit skips the exit handlers and stdio flushing that
    // belong to the parent. The parent does not see the failure here; it notices that no
    // connection to the port succeeds.
    _exit(127);
  }
  return pid;
}

}  // namespace

// Pins a process (0: the calling thread) to `cpus`; every CPU when empty.
void PinTo(pid_t pid, const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (cpus.empty())
    for (int c = 0; c < CPU_SETSIZE && c < static_cast<int>(std::thread::hardware_concurrency()); ++c) CPU_SET(c, &set);
  for (int c : cpus) CPU_SET(c, &set);
  // A thread started later inherits the mask of the thread that starts it, so the order of PinTo
  // calls and thread starts matters.
  if (pid == 0) pthread_setaffinity_np(pthread_self(), sizeof set, &set);
  else sched_setaffinity(pid, sizeof set, &set);
}

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures reach a log file as they come
  size_t players = argc > 1 ? std::stoul(argv[1]) : 1000000;
  // The client on one CPU, the server (and Redis in its turn) on the next one or four.
  const int clientCpu = argc > 2 ? std::stoi(argv[2]) : 1;
  // The four-core pass uses this CPU and the next three: with the default 2 that is CPUs 2 to 5,
  // which leaves CPU 1 to the client.
  const int serverCpu = argc > 3 ? std::stoi(argv[3]) : 2;
  std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-bench-server-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the folder's real name is in pattern only
  // after this call.
  if (!mkdtemp(pattern.data())) return 1;
  const std::string dir = pattern;
  // A write to a connection the other side has closed then fails with an error instead of ending
  // the whole program.
  std::signal(SIGPIPE, SIG_IGN);

  ServerSettings settings;
  settings.platformKey = RandomHexKey(32);
  // Zero lets every call through, so the figures measure the handlers and not the limiter.
  settings.rateLimitPerSecond = 0;
  auto core = std::make_unique<ServerCore>(settings, std::make_unique<SqliteStorage>(dir + "/vorrel.db"));
  Population pop = Populate(*core, players);
  {
    auto t0 = Clock::now();
    // The new core is built on the same database file before the assignment destroys the old one,
    // so the time printed also includes taking the old core down.
    core = std::make_unique<ServerCore>(settings, std::make_unique<SqliteStorage>(dir + "/vorrel.db"));
    std::printf("restart: indexes rebuilt from storage in %.2f s\n",
                std::chrono::duration<double>(Clock::now() - t0).count());
  }
  std::mt19937_64 rng(7);
  std::vector<size_t> picks(200000);
  // Indexes into the Population vectors, repeats allowed. The seed is fixed, so each run asks for
  // the same players; the modulo needs at least one player.
  for (auto& p : picks) p = rng() % players;
  // Taken after the restart above, since replacing core destroys the object an earlier reference
  // would have come from.
  const Boards& boards = core->Leaderboards();

  std::printf("\n-- in-process (%zu players on HighScore)\n", players);
  double rankIndex = MeanOf(picks.size(), [&](size_t i) { boards.Rank("HighScore", 0, pop.accounts[picks[i]]); });
  std::printf("%-52s mean %9.3f us\n", "rank of one player (index)", rankIndex);
  double topIndex = MeanOf(20000, [&](size_t) { boards.Top("HighScore", 0, 0, 100, false, 0); });
  std::printf("%-52s mean %9.3f us\n", "top-100 page with names (index)", topIndex);
  std::vector<std::string> tickets;
  // The 200 concurrent clients use all of these; the in-process calls use ticket 0 and the thin
  // HTTP client tickets 1 to 100.
  for (size_t c = 0; c < 200; ++c) tickets.push_back(Ticket(*core, picks[c]));
  RequestContext ctx{tickets[0], true};
  // The body names no player, the ticket does, so one prepared string serves every client and
  // building it stays out of the timings.
  std::string aroundBody = Json{{"statisticName", "HighScore"}, {"maxResultsCount", 1}}.dump();
  std::string topBody = Json{{"statisticName", "HighScore"}, {"startPosition", 0}, {"maxResultsCount", 100}}.dump();
  double rankHandle = MeanOf(100000, [&](size_t) { core->Handle("/v1/leaderboard/around", aroundBody, ctx); });
  std::printf("%-52s mean %9.3f us\n", "rank of one player (Handle: JSON, ticket, reply)", rankHandle);
  double topHandle = MeanOf(10000, [&](size_t) { core->Handle("/v1/leaderboard/top", topBody, ctx); });
  std::printf("%-52s mean %9.3f us\n", "top-100 page (Handle)", topHandle);
  // The values run from 3000000 to 3001999, above the populated range of 0 to 1999999, and each is
  // higher than the one before.
  Stats writeInProcess = TimeEach(2000, [&](size_t i) {
    core->Handle("/v1/statistics/update",
                 Json{{"statistics", {{{"name", "HighScore"}, {"value", 3000000 + static_cast<int64_t>(i)}}}}}.dump(), ctx);
  });
  Print("score write, one durable transaction (Handle)", writeInProcess);

  // Redis first: its million members are loaded once, then HTTP and ZREVRANK take turns.
  std::printf("\n-- Redis ZREVRANK beside HTTP rank, same %zu members, one client each, unpipelined\n", players);
  int redisPort = FreeLoopbackPort();
  pid_t redis = StartRedis(dir, redisPort);
  std::unique_ptr<RespClient> resp;
  // Waits up to 200 times 25 ms, about 5 seconds, for Redis to listen. The client takes its port
  // in the constructor, so each try needs a new object.
  for (int i = 0; i < 200 && !(resp && resp->Connected()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    resp = std::make_unique<RespClient>(redisPort);
  }
  if (!resp || !resp->Connected()) {
    std::printf("redis-server did not start (is the redis-server package installed? scripts/setup adds it)\n");
    return 1;
  }
  {
    auto t0 = Clock::now();
    for (size_t first = 0; first < players; first += 1000) {
      std::string batch;
      // Counts the commands in the batch. Pipeline reads one reply per command, so a wrong count
      // would leave replies behind for later calls or wait for ones that never come.
      size_t n = 0;
      for (size_t i = first; i < std::min(players, first + 1000); ++i, ++n)
        batch += RespClient::Command({"ZADD", "HighScore", std::to_string(pop.scores[i]), AccountIdText(pop.accounts[i])});
      resp->Pipeline(batch, n);
    }
    std::printf("redis: ZADD of %zu members (pipelined) in %.1f s\n", players,
                std::chrono::duration<double>(Clock::now() - t0).count());
  }
  std::vector<std::string> members;
  // Converted to text beforehand, so the timed ZREVRANK calls do not pay for it.
  for (size_t i = 0; i < 20000; ++i) members.push_back(AccountIdText(pop.accounts[picks[i]]));
  PinTo(pid_t(0), {clientCpu});  // this thread is the client of both
  Stats rankRaw, zrevrank;
  int port = 0;
  for (int cores : {1, 4}) {
    std::vector<int> cpus;
    for (int c = 0; c < cores; ++c) cpus.push_back(serverCpu + c);
    PinTo(redis, cpus);
    HttpOptions http;
    http.port = 0;
    http.loops = cores;
    http.loopCpus = cpus;
    http.requestLog = false;
    HttpFront front(*core, http);
    // Port 0 leaves the choice to the system and Bind returns the port in use, so it has to come
    // before the client is made.
    port = front.Bind();
    std::thread serving([&] { front.Run(); });
    RawHttpClient raw(port);
    std::vector<double> httpRounds, redisRounds, httpP99, redisP99;
    for (int round = 0; round < 7; ++round) {
      // Blocks of 100 calls alternate, so that whatever else the machine runs falls on both alike.
      std::vector<double> httpSamples, redisSamples;
      for (size_t block = 0; block < 100; ++block) {
        for (size_t i = block * 100; i < block * 100 + 100; ++i) {
          auto t0 = Clock::now();
          raw.Post("/v1/leaderboard/around", tickets[1 + i % 100], aroundBody);
          httpSamples.push_back(Micros(Clock::now() - t0));
        }
        for (size_t i = block * 100; i < block * 100 + 100; ++i) {
          auto t0 = Clock::now();
          // Rounds alternate between the two halves of members: round 1 asks for 10000-19999,
          // round 2 wraps round to 0-9999.
          resp->Call({"ZREVRANK", "HighScore", members[(round * 10000 + i) % members.size()]});
          redisSamples.push_back(Micros(Clock::now() - t0));
        }
      }
      Stats h = Summarise(httpSamples), z = Summarise(redisSamples);
      if (round == 0) continue;  // warm-up
      httpRounds.push_back(h.mean);
      redisRounds.push_back(z.mean);
      httpP99.push_back(h.p99);
      redisP99.push_back(z.p99);
    }
    // Each input value is one round's mean, so p50 here is a median of means, not of single calls.
    // Summarise sorted only its copy; the sorts below are what make front() the minimum.
    Stats hs = Summarise(httpRounds), zs = Summarise(redisRounds);
    std::sort(httpRounds.begin(), httpRounds.end());
    std::sort(redisRounds.begin(), redisRounds.end());
    std::printf("%d core(s) each (server/Redis on CPU %d-%d, client on CPU %d), 6 rounds of 10000 calls each, in blocks of 100:\n", cores,
                cpus.front(), cpus.back(), clientCpu);
    std::printf("  %-50s min %7.2f us  median %7.2f us  p99 (median round) %7.2f us\n", "rank of one player (HTTP, thin client)",
                httpRounds.front(), hs.p50, Summarise(httpP99).p50);
    std::printf("  %-50s min %7.2f us  median %7.2f us  p99 (median round) %7.2f us\n", "ZREVRANK (Redis)",
                redisRounds.front(), zs.p50, Summarise(redisP99).p50);
    std::printf("  ratio HTTP / ZREVRANK: min %.2f, median %.2f\n", httpRounds.front() / redisRounds.front(), hs.p50 / zs.p50);
    // Only the one-core pass fills rankRaw and zrevrank, which the closing ratio reads.
    if (cores == 1) {
      rankRaw = hs;
      zrevrank = zs;
      Stats topRaw = TimeEach(5000, [&](size_t) { raw.Post("/v1/leaderboard/top", tickets[1], topBody); });
      Print("  top-100 page (HTTP, thin client)", topRaw);
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      httplib::Headers headers = {{"X-Session-Ticket", tickets[1]}};
      // The same request as in the rounds through a fuller client, which shows how much of a
      // measured time is the client's own.
      Stats rankHttp = TimeEach(20000, [&](size_t) { client.Post("/v1/leaderboard/around", headers, aroundBody, "application/json"); });
      Print("  rank of one player (HTTP, cpp-httplib client)", rankHttp);
    }
    // Stop comes first because the join waits for Run to return, and a thread that is still
    // joinable when destroyed ends the program.
    front.Stop();
    serving.join();
  }
  PinTo(pid_t(0), {});
  kill(redis, SIGTERM);
  // Reaps the child and makes sure Redis is gone before the folder with its log is removed.
  waitpid(redis, nullptr, 0);

  HttpOptions http;
  http.port = 0;
  // More workers than the 200 clients that connect.
  http.workers = 256;
  http.requestLog = false;
  HttpFront front(*core, http);
  port = front.Bind();
  std::thread serving([&] { front.Run(); });
  std::printf("\n-- 200 concurrent clients over loopback HTTP (5 s each)\n");
  double perSecond = 0;
  Stats concurrentRank = Concurrent(port, tickets, 5, "/v1/leaderboard/around",
                                    [&](size_t, size_t) { return aroundBody; }, &perSecond);
  Print("rank of one player, 200 clients", concurrentRank);
  std::printf("%-52s %9.0f requests/s\n", "", perSecond);
  Stats concurrentWrite = Concurrent(port, tickets, 5, "/v1/statistics/update", [&](size_t c, size_t i) {
    // i * 200 + c gives every write its own value, as c stays below 200: client 199 starts at
    // 4000199 and client 0 goes on with 4000200. Each client's values also rise steadily.
    return Json{{"statistics", {{{"name", "HighScore"}, {"value", 4000000 + static_cast<int64_t>(i * 200 + c)}}}}}.dump();
  }, &perSecond);
  Print("score write, 200 clients (each a durable commit)", concurrentWrite);
  std::printf("%-52s %9.0f writes/s\n", "", perSecond);

  front.Stop();
  serving.join();
  std::printf("\nratio to ZREVRANK, 1 core each (median of rounds): HTTP rank, thin client %.2f\n",
              rankRaw.p50 / zrevrank.p50);
  std::printf("in-process rank %.3f us (goal <= 1 us)\n", rankIndex);
  // Ends the storage before the folder with its database file is deleted.
  core.reset();
  std::error_code ec;
  // With the error code given, a failed removal does not throw, and the finished benchmark still
  // returns 0.
  std::filesystem::remove_all(dir, ec);
  return 0;
}
