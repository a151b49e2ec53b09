// The HTTP front against clients that are slow, many, pipelined or malformed, over raw
// sockets: nothing here goes through a well-behaved HTTP client.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "server/Players.h"

using namespace servertest;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

// One reply as read off the wire. `status` stays 0 when the status line is not HTTP/1.1, `headers`
// runs from the status line to the last header's CRLF, and `json` is a discarded value when the
// body does not parse.
struct RawReply {
  int status = 0;
  std::string headers, body;
  Json json;
};

// A blocking loopback connection whose reads and writes give up after `timeout`.
int Connect(int port, std::chrono::milliseconds timeout = 5000ms) {
  // Close-on-exec keeps the socket out of programs this process runs later; an inherited copy
  // would hold the connection open after the test closes its own.
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Split into whole seconds and the rest in microseconds, which must stay below one million: 1500
  // ms becomes 1 s and 500000 us.
  timeval tv{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  // Set before connect() because on Linux the send timeout bounds the connect as well.
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Loops because send() may take only part of the bytes. False means an error or a timeout,
// possibly after some of them have gone out. MSG_NOSIGNAL turns a write to a closed connection
// into an error; without it SIGPIPE would end the test process.
bool SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Reads replies until `count` are complete, the peer closes or a read times out; the reply
// number `headAt` answers a HEAD (no body).
std::vector<RawReply> ReadReplies(int fd, size_t count, size_t headAt = SIZE_MAX) {
  std::vector<RawReply> replies;
  std::string in;
  char buffer[65536];
  while (replies.size() < count) {
    // What is already buffered is parsed before the next recv(): several pipelined replies can
    // arrive in one read, and waiting for more first would block until the timeout.
    size_t end = in.find("\r\n\r\n");
    if (end != std::string::npos) {
      RawReply r;
      r.headers = in.substr(0, end + 2);
      std::sscanf(r.headers.c_str(), "HTTP/1.1 %d", &r.status);
      size_t length = 0;
      auto at = r.headers.find("Content-Length: ");
      // "Content-Length: " is 16 characters long, so the number starts at `at + 16`; stoul stops
      // at the CR behind it. Without the header the length stays 0.
      if (at != std::string::npos) length = std::stoul(r.headers.substr(at + 16));
      if (r.status == 100) length = 0;
      // A HEAD reply announces the length of a body that is not sent. Waiting for it would swallow
      // the start of the next reply or run into the timeout.
      if (replies.size() == headAt) length = 0;
      // The 4 is the blank-line separator: with `end` at 80 and a length of 15 the reply is
      // complete at 99 bytes. With fewer, the loop reads on and parses the headers again.
      if (in.size() >= end + 4 + length) {
        r.body = in.substr(end + 4, length);
        // Parsed with exceptions off, so an empty or non-JSON body does not throw here.
        r.json = Json::parse(r.body, nullptr, false);
        in.erase(0, end + 4 + length);
        // A 100 is an interim reply: it is taken out of the buffer but not counted, so indexes and
        // `count` refer to final replies.
        if (r.status != 100) replies.push_back(std::move(r));
        continue;
      }
    }
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    in.append(buffer, static_cast<size_t>(n));
  }
  return replies;
}

// True when the server closed the connection (EOF or reset) before `deadline`.
bool ClosedBy(int fd, SteadyClock::time_point deadline) {
  char buffer[4096];
  while (SteadyClock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    // Waits in slices of 50 ms so that the deadline is checked even when nothing arrives.
    if (poll(&p, 1, 50) <= 0) continue;
    // Data still in flight is read and thrown away, since the end of the stream shows only after
    // it. A result of 0 is an orderly close; an error other than EAGAIN, such as a reset, counts
    // as closed too.
    ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN)) return true;
  }
  return false;
}

// Builds a whole request with a length counted in bytes. `extra` is inserted as it is, so each
// header in it must end with its own CRLF; an empty ticket leaves the ticket header out.
std::string Post(const std::string& route, const std::string& body, const std::string& ticket = "",
                 const std::string& extra = "") {
  std::string r = "POST " + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
  if (!ticket.empty()) r += "X-Session-Ticket: " + ticket + "\r\n";
  return r + extra + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Lets this process (and the server it starts) hold `wanted` descriptors; false when it cannot.
bool RaiseDescriptors(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= wanted) return true;
  // Only the soft limit is raised, and no further than the hard one: asking for 10512 under a hard
  // limit of 4096 sets 4096 and returns false. The change lasts for the rest of the process.
  limit.rlim_cur = std::min(limit.rlim_max, wanted);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

// Closes its descriptors when the test is left, also through a failed ASSERT, which returns from
// the test body. The tests declare it after the server, so the connections close before the server
// object is destroyed.
struct Sockets {
  std::vector<int> fds;
  ~Sockets() {
    for (int fd : fds) close(fd);
  }
};

}  // namespace

TEST(ServerFront, PipelinedRequestsAreAnsweredInOrder) {
  ServerProcess server({"--rate-limit", "0"});
  Player p = SignInGuest(server, "pipelined");
  // A known score, so that the third reply can be told from the others by its value.
  server.Call("/v1/statistics/update", {{"statistics", {{{"name", "HighScore"}, {"value", 77}}}}}, p.ticket);
  int fd = Connect(server.Port());
  ASSERT_GE(fd, 0);
  // In one write: calls on the worker pool and calls answered on the loop, interleaved.
  std::string batch = Post("/v1/login/custom-id", R"({"customId": "nobody-here"})") + "GET /health HTTP/1.1\r\n\r\n" +
                      Post("/v1/leaderboard/around", R"({"statisticName": "HighScore", "maxResultsCount": 1})", p.ticket) +
                      Post("/v1/data/update", R"({"data": {"Coin": "5"}})", p.ticket) + "GET /no-such HTTP/1.1\r\n\r\n" +
                      Post("/v1/data/get", "{}", p.ticket, "Connection: close\r\n");
  ASSERT_TRUE(SendAll(fd, batch));
  // Asks for one reply more than the six requests sent. The last request closes the connection, so
  // the read ends there, and a surplus reply would show up in the count.
  auto replies = ReadReplies(fd, 7);
  ASSERT_EQ(replies.size(), 6u);
  // The two 404s differ: the first is a login for an unknown customId (error 1001), the fifth a
  // path that does not exist (error 1108).
  const int statuses[] = {404, 200, 200, 200, 404, 200};
  for (size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(replies[i].status, statuses[i]) << i << replies[i].body;
  EXPECT_EQ(replies[0].json["error"], 1001);
  EXPECT_EQ(replies[1].json["status"], "ok");
  EXPECT_EQ(replies[2].json["entries"][0]["value"], 77) << replies[2].body;
  EXPECT_EQ(replies[4].json["error"], 1108);
  EXPECT_EQ(replies[5].json["data"]["Coin"]["value"], "5");  // the write before it is seen
  EXPECT_NE(replies[5].headers.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(ClosedBy(fd, SteadyClock::now() + 2s));
  close(fd);

  // An HTTP/1.0 client keeps its connection only when it asks, and is told so.
  fd = Connect(server.Port());
  // The second request carries no Connection header, so it falls back to the HTTP/1.0 default and
  // its reply must announce the close.
  ASSERT_TRUE(SendAll(fd, "GET /health HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET /health HTTP/1.0\r\n\r\n"));
  auto old = ReadReplies(fd, 2);
  ASSERT_EQ(old.size(), 2u);
  EXPECT_NE(old[0].headers.find("Connection: keep-alive"), std::string::npos);
  EXPECT_NE(old[1].headers.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(ClosedBy(fd, SteadyClock::now() + 2s));
  close(fd);

  // HEAD answers the headers of the GET, without its body; the next reply follows at once.
  fd = Connect(server.Port());
  ASSERT_TRUE(SendAll(fd, "HEAD /health HTTP/1.1\r\n\r\nGET /health HTTP/1.1\r\n\r\n"));
  auto replies2 = ReadReplies(fd, 2, 0);
  ASSERT_EQ(replies2.size(), 2u);
  EXPECT_EQ(replies2[0].status, 200);
  EXPECT_EQ(replies2[0].body, "");
  EXPECT_NE(replies2[0].headers.find("Content-Length: "), std::string::npos);
  const auto& get = std::vector<RawReply>{replies2[1]};
  EXPECT_EQ(get[0].json["status"], "ok");
  close(fd);
}

TEST(ServerFront, TheFrontsOwnRefusalsAreJsonAndComeBeforeTheBody) {
  ServerProcess server({"--rate-limit", "0"});
  Player p = SignInGuest(server, "refusals");
  struct Case {
    const char* what;
    std::string bytes;  // headers only where a body is announced: the answer must not wait for it
    int status, error;
  };
  // Left without the closing blank line, so that each case can add its own headers before ending
  // the block.
  const std::string head = "POST /v1/data/update HTTP/1.1\r\nX-Session-Ticket: " + p.ticket + "\r\n";
  const Case cases[] = {
      {"body over the limit", head + "Content-Length: 99999999\r\n\r\n", 413, 1105},
      {"compressed body", head + "Content-Encoding: gzip\r\nContent-Length: 40\r\n\r\n", 415, 1119},
      {"a coding in a second header", head + "Content-Encoding: identity\r\nContent-Encoding: br\r\nContent-Length: 40\r\n\r\n",
       415, 1119},
      {"chunked body", head + "Transfer-Encoding: chunked\r\n\r\n", 411, 1000},
      {"two lengths", head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n", 400, 1000},
      {"malformed request line", "POST\r\n\r\n", 400, 1000},
      {"unknown version", "GET /health HTTP/3.0\r\n\r\n", 400, 1000},
      {"headers too large", head + "X-Pad: " + std::string(20000, 'a') + "\r\n\r\n", 431, 1000},
      {"malformed escape", "POST /v1/data/%zz HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 400, 1000},
      {"other method", "PUT /v1/data/update HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 404, 1108},
  };
  for (const auto& c : cases) {
    int fd = Connect(server.Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, c.bytes)) << c.what;
    // In the cases that announce a body and send none, a server waiting for it would stay silent
    // until the 5 s read timeout, and the list would come back empty.
    auto replies = ReadReplies(fd, 1);
    ASSERT_EQ(replies.size(), 1u) << c.what;
    EXPECT_EQ(replies[0].status, c.status) << c.what;
    EXPECT_EQ(replies[0].json.value("error", 0), c.error) << c.what << replies[0].body;
    EXPECT_TRUE(replies[0].json.contains("message")) << c.what;
    close(fd);
  }
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), p.ticket).body["data"].size(), 0u);  // nothing stored
  // A path cannot write a line of its own into the request log.
  int fd = Connect(server.Port());
  // Decoded, %0A is a newline and %20 a space, so the path holds a second line shaped like a log
  // entry. The check below finds it only if the newline reached the log unescaped.
  ASSERT_TRUE(SendAll(fd, "POST /v1/x%0A2027-01-01T00:00:00Z%20POST%20/v1/login/platform HTTP/1.1\r\n"
                          "Content-Length: 2\r\nConnection: close\r\n\r\n{}"));
  EXPECT_EQ(ReadReplies(fd, 1).at(0).status, 404);
  close(fd);
  server.Stop();
  EXPECT_EQ(server.Log().find("\n2027-01-01T00:00:00Z POST"), std::string::npos) << server.Log();
}

TEST(ServerFront, SlowHeadersAreCutOffAndHoldUpNoOtherClient) {
  // Two workers against sixteen slow clients: if an unfinished request held a worker, the calls
  // below would find none free.
  ServerProcess server({"--rate-limit", "0", "--workers", "2"});
  Player p = SignInGuest(server, "patient");
  // Sixteen clients send their headers a byte every 300 ms: each is within any per-read
  // timeout, none ever finishes.
  const std::string slow = "POST /v1/data/get HTTP/1.1\r\nX-Session-Ticket: " + p.ticket + "\r\nX-Pad: " +
                           std::string(200, 'a') + "\r\n\r\n{}";
  constexpr int kSlow = 16;
  Sockets slowClients;
  for (int i = 0; i < kSlow; ++i) slowClients.fds.push_back(Connect(server.Port()));
  std::atomic<bool> done{false};
  // max() marks a client whose sends still succeed. Only the sending thread touches this list, so
  // it needs no lock; `done` is shared and therefore atomic.
  std::vector<SteadyClock::time_point> closedAt(kSlow, SteadyClock::time_point::max());
  auto began = SteadyClock::now();
  std::thread trickle([&] {
    for (size_t at = 0; at < slow.size() && !done && SteadyClock::now() < began + 12s; ++at) {
      for (int i = 0; i < kSlow; ++i)
        if (closedAt[i] == SteadyClock::time_point::max() &&
            send(slowClients.fds[i], &slow[at], 1, MSG_NOSIGNAL) != 1)
          closedAt[i] = SteadyClock::now();
      std::this_thread::sleep_for(300ms);
    }
  });
  // Gives every slow client time to have sent its first bytes before the ordinary calls begin.
  std::this_thread::sleep_for(500ms);
  for (int i = 0; i < 5; ++i) {
    // A 3 s timeout is shorter than the 5 s headers' deadline: a first call answered only once the
    // slow clients were cut off would give up at about 3.5 s and fail.
    int fd = Connect(server.Port(), 3000ms);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, Post("/v1/data/get", "{}", p.ticket)));
    auto replies = ReadReplies(fd, 1);
    EXPECT_EQ(replies.size() == 1 ? replies[0].status : 0, 200) << "call " << i << " among slow clients";
    close(fd);
  }
  // The headers' deadline (5 s) counts from the first byte: every slow client is gone by 7 s.
  for (int i = 0; i < kSlow; ++i)
    EXPECT_TRUE(ClosedBy(slowClients.fds[i], began + 7s)) << "slow client " << i << " still open";
  // Set before the join, otherwise the thread could go on until its 12 s cap.
  done = true;
  trickle.join();
}

TEST(ServerFront, ManyClientsAtOnceAreAllAnsweredAndTheBacklogIsTheSystems) {
  ServerProcess server({"--rate-limit", "0"});
  ASSERT_TRUE(RaiseDescriptors(4096));
  // Two thousand connections opened together, each asking once and then kept alive.
  constexpr int kClients = 2000;
  Sockets clients;
  for (int i = 0; i < kClients; ++i) {
    // Non-blocking, so connect() returns at once and the handshakes overlap instead of following
    // one another.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(server.Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);  // EINPROGRESS
    clients.fds.push_back(fd);
  }
  const std::string ask = "GET /health HTTP/1.1\r\n\r\n";
  std::vector<int> state(kClients, 0);  // 0 connecting, 1 asked, 2 answered
  int answered = 0;
  auto deadline = SteadyClock::now() + 20s;
  while (answered < kClients && SteadyClock::now() < deadline) {
    // Rebuilt each round from the states. An answered client asks for no events, so its idle
    // connection does not wake the poll unless it fails or hangs up.
    std::vector<pollfd> polls;
    for (int i = 0; i < kClients; ++i)
      polls.push_back({clients.fds[i], static_cast<short>(state[i] == 0 ? POLLOUT : state[i] == 1 ? POLLIN : 0), 0});
    if (poll(polls.data(), polls.size(), 100) <= 0) continue;
    for (int i = 0; i < kClients; ++i) {
      if (!polls[i].revents) continue;
      // Writability means the connect has ended, well or badly. After a failed one send() fails
      // too, the client stays at 0 and is missing from the final count. The request is 24 bytes,
      // which an empty send buffer takes whole.
      if (state[i] == 0 && send(clients.fds[i], ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size()))
        state[i] = 1;
      else if (state[i] == 1) {
        char buffer[1024];
        ssize_t n = recv(clients.fds[i], buffer, sizeof buffer, 0);
        if (n > 0 && std::string(buffer, static_cast<size_t>(n)).find("\"ok\"") != std::string::npos) {
          state[i] = 2;
          ++answered;
        }
      }
    }
  }
  EXPECT_EQ(answered, kClients);

  // The listening socket's backlog, as the kernel reports it (ss: Send-Q of a listener).
  std::string command = "ss -Hltn 'sport = :" + std::to_string(server.Port()) + "' 2>/dev/null";
  FILE* ss = popen(command.c_str(), "r");
  char line[512] = {0};
  bool got = ss && fgets(line, sizeof line, ss);
  if (ss) pclose(ss);
  // A failure of the count above still fails the test; the skip covers only the backlog check.
  if (!got) GTEST_SKIP() << "ss is not available: the backlog is not checked";
  int backlog = 0, somaxconn = 0;
  char state0[32];
  int queued = 0;
  // The line begins with state, Recv-Q and Send-Q: "LISTEN 0 4096" gives queued 0 and backlog
  // 4096. The width 31 leaves room for the terminator in `state0`.
  std::sscanf(line, "%31s %d %d", state0, &queued, &backlog);
  std::ifstream("/proc/sys/net/core/somaxconn") >> somaxconn;
  // The kernel caps a listener's backlog at somaxconn, so the two are equal only if the server
  // asked for at least that much. Asking for 128 where the cap is 4096 would show 128.
  EXPECT_EQ(backlog, somaxconn) << line;
}

TEST(ServerFront, TenThousandIdleConnectionsDoNotStopANewClientsRankCall) {
  constexpr int kIdle = 10000;
  // Comes before the server is started because a child process inherits the limit at its creation,
  // and each side needs a descriptor per connection. The extra 512 leave room for other files.
  if (!RaiseDescriptors(kIdle + 512)) GTEST_SKIP() << "this system allows fewer than " << kIdle << " descriptors";
  ServerProcess server({"--rate-limit", "0"});
  Player p = SignInGuest(server, "ranked");
  server.Call("/v1/statistics/update", {{"statistics", {{{"name", "HighScore"}, {"value", 1234}}}}}, p.ticket);
  Sockets idle;
  for (int i = 0; i < kIdle; ++i) {
    int fd = Connect(server.Port(), 5000ms);
    ASSERT_GE(fd, 0) << "connection " << i;
    idle.fds.push_back(fd);
    // Every thousandth client, from index 999 to 9999, ten in all, leaves a request line
    // unfinished.
    if (i % 1000 == 999) SendAll(fd, "GET /he");  // some of them with half a request
  }
  // Started before the connect, so the time to be accepted among the idle connections counts as
  // well.
  auto start = SteadyClock::now();
  int fd = Connect(server.Port(), 5000ms);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(SendAll(fd, Post("/v1/leaderboard/around", R"({"statisticName": "HighScore", "maxResultsCount": 1})",
                               p.ticket)));
  auto replies = ReadReplies(fd, 1);
  close(fd);
  ASSERT_EQ(replies.size(), 1u) << "no answer within 5 s";
  EXPECT_EQ(replies[0].json["entries"][0]["value"], 1234);
  EXPECT_LT(SteadyClock::now() - start, 5s);
}

TEST(ServerFront, AFullWorkerPoolAnswers503AtOnceAndLosesNothingItTook) {
  ServerProcess server({"--rate-limit", "0", "--login-rate-limit", "0", "--workers", "1", "--worker-queue", "0"});
  constexpr int kClients = 100;
  std::vector<Player> players;
  // A player per client, so that each stored value can be matched to exactly one answer.
  for (int i = 0; i < kClients; ++i) players.push_back(SignInGuest(server, "crowd" + std::to_string(i)));
  Sockets clients;
  for (int i = 0; i < kClients; ++i) clients.fds.push_back(Connect(server.Port()));
  // Everything is sent before any answer is read, so that the requests compete for the single
  // worker.
  for (int i = 0; i < kClients; ++i)
    ASSERT_TRUE(SendAll(clients.fds[i], Post("/v1/data/update", R"({"data": {"Coin": "9"}})", players[i].ticket)));
  // Collected in full before the checks, whose own calls would otherwise compete with the writes
  // still under way.
  std::vector<RawReply> answers;
  for (int i = 0; i < kClients; ++i) {
    auto replies = ReadReplies(clients.fds[i], 1);
    ASSERT_EQ(replies.size(), 1u) << "client " << i;
    answers.push_back(replies[0]);
  }
  int refused = 0;
  for (int i = 0; i < kClients; ++i) {
    const auto& replies = std::vector<RawReply>{answers[i]};
    // Read back for both outcomes: a 503 must have left no data behind, and a 200 must have stored
    // the value.
    HttpReply stored = server.Call("/v1/data/get", Json::object(), players[i].ticket);
    if (replies[0].status == 503) {
      ++refused;
      EXPECT_EQ(replies[0].json["error"], 1107);
      EXPECT_NE(replies[0].headers.find("Retry-After: 1"), std::string::npos);
      EXPECT_EQ(stored.body["data"].size(), 0u) << "a refused write was stored";
    } else {
      EXPECT_EQ(replies[0].status, 200) << replies[0].body;
      EXPECT_EQ(stored.body["data"]["Coin"]["value"], "9") << "an acknowledged write was lost";
    }
  }
  EXPECT_GT(refused, 0) << "one worker and no queue took a hundred writes at once";
}

TEST(ServerFront, AStopAnswersTheRequestsAlreadySentThenEnds) {
  ServerProcess server({"--rate-limit", "0", "--workers", "1"});
  Player p = SignInGuest(server, "stopping");
  int idle = Connect(server.Port());  // a kept-alive client with nothing to ask must not delay the stop
  ASSERT_TRUE(SendAll(idle, "GET /health HTTP/1.1\r\n\r\n"));
  // Having its answer shows that this connection was accepted and is idle before the stop begins.
  ASSERT_EQ(ReadReplies(idle, 1).size(), 1u);
  int fd = Connect(server.Port());
  ASSERT_GE(fd, 0);
  constexpr int kWrites = 20;
  std::string batch;
  // Each write carries its own number, so the value left at the end tells which one was applied
  // last.
  for (int i = 1; i <= kWrites; ++i)
    batch += Post("/v1/data/update", "{\"data\": {\"Coin\": \"" + std::to_string(i) + "\"}}", p.ticket);
  ASSERT_TRUE(SendAll(fd, batch));
  auto first = ReadReplies(fd, 1);  // the server is at work on them
  ASSERT_EQ(first.size(), 1u);
  auto stopAt = SteadyClock::now();
  // The signal is sent directly, leaving the test free to read replies while the server winds
  // down; Stop() follows once they are in.
  kill(server.Pid(), SIGTERM);
  // Asks for 20 where 19 are left, so the read goes on until the server closes the connection.
  auto rest = ReadReplies(fd, kWrites);
  close(fd);
  ASSERT_EQ(rest.size(), static_cast<size_t>(kWrites - 1)) << "requests sent before the stop went unanswered";
  for (const auto& r : rest) EXPECT_EQ(r.status, 200) << r.body;
  // None of the requests asked for a close, so the header on the last reply comes from the stop
  // itself.
  EXPECT_NE(rest.back().headers.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(ClosedBy(idle, stopAt + 3s)) << "an idle connection held the stop";
  close(idle);
  server.Stop();
  EXPECT_LT(SteadyClock::now() - stopAt, 5s);
  // The fresh process has to answer from storage: 20 shows that the last acknowledged write was
  // kept, and applied after the others.
  server.Start();
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), p.ticket).body["data"]["Coin"]["value"],
            std::to_string(kWrites));
}
