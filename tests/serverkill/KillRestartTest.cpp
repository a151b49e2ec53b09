// vorrel-server killed with SIGKILL in the middle of a stream of writes, then restarted on the
// same folder: every write it acknowledged is there, 50 times over.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "server/Players.h"

using namespace servertest;

namespace {

constexpr int kWriters = 4;
constexpr int kCycles = 50;

struct Writer {
  Player player;
  int64_t ackedData = 0, ackedStat = 0;  // highest sequence numbers whose writes were answered 200
  int64_t sent = 0;                       // highest sent (it may or may not have been stored)
};

// Writes data "Seq" and "HighScore" = n for n = acked + 1, ... until the server stops answering.
void Stream(int port, Writer& w, const std::atomic<bool>& stop) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(2, 0);
  httplib::Headers headers = {{"X-Session-Ticket", w.player.ticket}};
  while (!stop) {
    int64_t n = std::max(w.ackedData, w.ackedStat) + 1;
    w.sent = n;
    Json body = {{"data", {{"Seq", std::to_string(n)}}}};
    auto r1 = client.Post("/v1/data/update", headers, body.dump(), "application/json");
    if (!r1 || r1->status != 200) return;
    w.ackedData = n;
    Json stats = {{"statistics", {{{"name", "HighScore"}, {"value", n}}}}};
    auto r2 = client.Post("/v1/statistics/update", headers, stats.dump(), "application/json");
    if (!r2 || r2->status != 200) return;
    w.ackedStat = n;
  }
}

}  // namespace

TEST(ServerDurability, EveryAcknowledgedWriteSurvivesSigkill) {
  ServerProcess server({"--rate-limit", "0", "--quiet"});
  std::vector<Writer> writers(kWriters);
  for (int i = 0; i < kWriters; ++i) writers[i].player = SignInGuest(server, "writer-" + std::to_string(i));
  std::mt19937 rng(11);
  auto started = std::chrono::steady_clock::now();
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (auto& w : writers) threads.emplace_back(Stream, server.Port(), std::ref(w), std::cref(stop));
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 60));
    server.Kill();  // mid-stream: some writes are in flight
    stop = true;
    for (auto& t : threads) t.join();
    server.Start();

    int64_t written = 0;
    for (auto& w : writers) {
      // The session itself was an acknowledged write too.
      HttpReply data = server.Call("/v1/data/get", Json::object(), w.player.ticket);
      ASSERT_EQ(data.status, 200) << "cycle " << cycle << ": " << data.body.dump();
      int64_t seq = data.body["data"].contains("Seq")
                        ? std::stoll(data.body["data"]["Seq"]["value"].get<std::string>())
                        : 0;
      EXPECT_GE(seq, w.ackedData) << "cycle " << cycle;
      EXPECT_LE(seq, w.sent) << "cycle " << cycle;
      HttpReply stats = server.Call("/v1/statistics/get", Json::object(), w.player.ticket);
      int64_t best = stats.body["statistics"].empty() ? 0 : stats.body["statistics"][0]["value"].get<int64_t>();
      EXPECT_GE(best, w.ackedStat) << "cycle " << cycle;
      EXPECT_LE(best, w.sent) << "cycle " << cycle;
      // The rebuilt index agrees with storage.
      HttpReply mine = server.Call("/v1/leaderboard/around", {{"statisticName", "HighScore"}}, w.player.ticket);
      EXPECT_EQ(mine.body["entries"][0]["value"], best) << "cycle " << cycle;
      w.ackedData = seq;  // what is stored counts from here on
      w.ackedStat = best;
      written += seq;
    }
    if (HasFailure()) break;
    EXPECT_GT(written, 0);
  }
  auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << kCycles << " kill cycles in " << seconds << " s\n";
}
