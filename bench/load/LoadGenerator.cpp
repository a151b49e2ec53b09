// bench_load: N simulated players against running vorrel-server instances, over the real HTTP
// protocol on loopback only. Each player signs in once (custom id), then plays a mix of calls:
// data writes and reads, best-score and tournament writes, rank and page reads. Bounded in
// requests and in seconds; prints throughput and p50/p99 latency per call and overall.
//   bench_load --ports P1,P2,... [--players N] [--connections C] [--seconds S] [--requests R]
//              [--tm-version V]
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../server/RawHttpClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// An entry's position in kMix is the call's number, which Body, kRoutes and the slots of Samples
// also go by, so their orders must change together. The weights add up to 100, to match the roll
// of 0 to 99 in Worker.
struct Call {
  const char* name;
  int weight;  // out of 100
};

// A session of the game: rank reads after each round, saves of coins and items, a best score now
// and then, the day's tournament total after each game.
const Call kMix[] = {{"around", 30}, {"top", 10}, {"data-update", 20}, {"data-get", 5},
                     {"highscore", 15}, {"tm", 15}, {"statistics-get", 5}};
constexpr size_t kCalls = sizeof kMix / sizeof kMix[0];

struct Options {
  std::vector<int> ports;
  size_t players = 1000, connections = 32, requests = 1000000;
  double seconds = 20;
  long tmVersion = 0;
};

// One worker's results, indexed by call number, with slot kCalls for sign-ins. Each worker writes
// only its own Samples and main reads them after the joins, so no lock is needed. Failed calls
// leave a latency here too, as well as an error.
struct Samples {
  std::vector<double> micros[kCalls + 1];  // the last one: sign-ins
  size_t errors[kCalls + 1] = {};
};

// Takes the element at rank p * (n - 1), rounded down: for 200 samples and p = 0.5 that is 99.5,
// so index 99. nth_element places just that element, which is cheaper than a full sort but
// reorders the caller's vector.
double Percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

std::string TicketOf(const std::string& body) {
  size_t at = body.find("\"sessionTicket\":\"");
  if (at == std::string::npos) return "";
  // 17 is the length of the searched key with its quotes, colon and the value's opening quote, so
  // the copy starts at the ticket's first character.
  at += 17;
  return body.substr(at, body.find('"', at) - at);
}

// The version goes only into the tournament write (case 5); the reads have fixed bodies, and the
// writes carry a random score.
std::string Body(size_t call, std::mt19937_64& rng, long tmVersion) {
  std::uniform_int_distribution<int> score(1, 2000000);
  switch (call) {
    case 0: return R"({"statisticName":"TM","maxResultsCount":10})";
    case 1: return R"({"statisticName":"TM","maxResultsCount":100,"showStatistics":true})";
    case 2: return "{\"data\":{\"Coin\":\"" + std::to_string(score(rng)) + "\",\"Hammer\":\"3\"}}";
    case 3: return "{}";
    case 4: return "{\"statistics\":[{\"name\":\"HighScore\",\"value\":" + std::to_string(score(rng)) + "}]}";
    case 5:
      return "{\"statistics\":[{\"name\":\"TM\",\"value\":" + std::to_string(score(rng)) +
             ",\"version\":" + std::to_string(tmVersion) + "},{\"name\":\"Trophy\",\"value\":1}]}";
    default: return "{}";
  }
}

// Indexed like kMix. The best-score and tournament writes share a route and differ only in their
// bodies.
const char* kRoutes[] = {"/v1/leaderboard/around", "/v1/leaderboard/top", "/v1/data/update", "/v1/data/get",
                         "/v1/statistics/update", "/v1/statistics/update", "/v1/statistics/get"};

// Every connection signs its players in first; the game starts for all at once.
std::atomic<size_t> g_SignedIn{0};

void Worker(const Options& o, size_t index, std::atomic<size_t>& budget, Samples& out) {
  RawHttpClient client(o.ports[index % o.ports.size()]);
  // Counts this worker as arrived however it leaves the sign-in phase. Without it, a failed
  // connection or a worker with no tickets would leave main and the other workers waiting forever.
  struct Arrive {
    ~Arrive() { ++g_SignedIn; }
  };
  // Held in an optional so that it can be ended early by reset(); a later return then doesn't
  // count the worker twice.
  std::optional<Arrive> arrive(std::in_place);
  if (!client.Connected()) return;
  // A fixed seed per worker: the streams differ between workers and repeat from run to run.
  std::mt19937_64 rng(index * 7919 + 1);
  std::vector<std::string> tickets;
  // Deals the players out in strides, so no two workers share one: with 32 connections, worker 3
  // signs in players 3, 35, 67 and so on.
  for (size_t p = index; p < o.players; p += o.connections) {
    std::string body;
    auto start = Clock::now();
    int status = client.Post("/v1/login/custom-id", "",
                             "{\"customId\":\"load-" + std::to_string(p) + "\",\"createAccount\":true}", &body);
    out.micros[kCalls].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (status == 200) tickets.push_back(TicketOf(body));
    else ++out.errors[kCalls];
  }
  if (tickets.empty()) return;
  arrive.reset();
  while (g_SignedIn < o.connections) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Set after the wait, so sign-ins don't use up the playing time. It is checked only between
  // calls, so a call under way may end after it.
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<size_t> player(0, tickets.size() - 1);
  while (Clock::now() < deadline && budget.fetch_sub(1) > 0) {
    int roll = pick(rng);
    // Walks the weights, taking each off the roll: 45 passes "around" (15 left) and "top" (5 left)
    // and stops at "data-update", as 5 is below 20.
    size_t call = 0;
    while (call + 1 < kCalls && roll >= kMix[call].weight) roll -= kMix[call++].weight;
    std::string body = Body(call, rng, o.tmVersion);
    // The clock starts once the body is built, so the latency covers the post alone.
    auto start = Clock::now();
    int status = client.Post(kRoutes[call], tickets[player(rng)], body, nullptr);
    out.micros[call].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (status != 200) ++out.errors[call];
    if (status == 0) return;  // the connection broke
  }
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--ports") {
      std::stringstream s(v);
      for (std::string port; std::getline(s, port, ',');) o->ports.push_back(std::atoi(port.c_str()));
    } else if (a == "--players") o->players = std::strtoul(v.c_str(), nullptr, 10);
    else if (a == "--connections") o->connections = std::strtoul(v.c_str(), nullptr, 10);
    else if (a == "--seconds") o->seconds = std::atof(v.c_str());
    else if (a == "--requests") o->requests = std::strtoul(v.c_str(), nullptr, 10);
    else if (a == "--tm-version") o->tmVersion = std::atol(v.c_str());
    else return false;
  }
  // Worker takes a remainder by the number of ports and strides by the number of connections, so
  // neither may be zero.
  return !o->ports.empty() && o->connections > 0 && o->players > 0 && o->seconds > 0 && o->seconds <= 600;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::fprintf(stderr, "usage: bench_load --ports P1,P2,... [--players N] [--connections C] [--seconds S<=600]"
                         " [--requests R] [--tm-version V]\n");
    return 2;
  }
  // Sized before the threads start and not resized, since each worker holds a reference to its
  // element.
  std::vector<Samples> samples(o.connections);
  std::atomic<size_t> budget{o.requests};
  std::vector<std::thread> threads;
  for (size_t i = 0; i < o.connections; ++i)
    threads.emplace_back(Worker, std::cref(o), i, std::ref(budget), std::ref(samples[i]));
  while (g_SignedIn < o.connections) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto start = Clock::now();
  for (auto& t : threads) t.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  std::printf("%zu players, %zu connections over %zu instance(s), %.1f s\n", o.players, o.connections, o.ports.size(),
              elapsed);
  std::printf("%-16s %9s %7s %10s %10s\n", "call", "count", "errors", "p50 us", "p99 us");
  std::vector<double> all;
  size_t played = 0;
  for (size_t c = 0; c <= kCalls; ++c) {
    std::vector<double> merged;
    size_t errors = 0;
    for (auto& s : samples) {
      merged.insert(merged.end(), s.micros[c].begin(), s.micros[c].end());
      errors += s.errors[c];
    }
    // Sign-ins get their own row but stay out of the overall percentiles and the throughput, whose
    // clock starts after them.
    if (c < kCalls) {
      all.insert(all.end(), merged.begin(), merged.end());
      played += merged.size();
    }
    size_t count = merged.size();
    double p50 = Percentile(merged, 0.5), p99 = Percentile(merged, 0.99);
    std::printf("%-16s %9zu %7zu %10.0f %10.0f\n", c < kCalls ? kMix[c].name : "sign-in", count, errors, p50, p99);
  }
  double p50 = Percentile(all, 0.5), p99 = Percentile(all, 0.99);
  std::printf("%-16s %9zu %7s %10.0f %10.0f\n", "game calls", played, "", p50, p99);
  std::printf("throughput: %.0f game calls/s (sign-ins not counted)\n", static_cast<double>(played) / elapsed);
  rusage usage{};
  // Covers the whole process, the joined workers and the sign-in phase included.
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  std::printf("generator CPU: %.2f s\n", seconds(usage.ru_utime) + seconds(usage.ru_stime));
  return 0;
}
