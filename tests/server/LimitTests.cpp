// What one client may not do to the others: send bodies that grow when inflated, create accounts
// or try custom ids without end, forge request log lines, or push a statistic past its range.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <sstream>

#include "RunCommand.h"
#include "server/Players.h"

using namespace servertest;

namespace {

// Writes `request` as it stands on a fresh connection and reads until the server closes it or
// `seconds` pass; what came back (empty when nothing did).
std::string RawExchange(int port, const std::string& request, int seconds = 5) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    char buffer[4096];
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      pollfd p{fd, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      reply.append(buffer, static_cast<size_t>(n));
      // One reply is enough: its headers and the JSON body behind them.
      const size_t end = reply.find("\r\n\r\n");
      if (end != std::string::npos && reply.find('}', end) != std::string::npos) break;
    }
  }
  close(fd);
  return reply;
}

int StatusOf(const std::string& reply) {
  return reply.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

Json BodyOf(const std::string& reply) {
  const size_t end = reply.find("\r\n\r\n");
  const Json body = end == std::string::npos ? Json() : Json::parse(reply.substr(end + 4), nullptr, false);
  return body.is_object() ? body : Json::object();
}

}  // namespace

// A compressed request body is refused from its headers alone: the body that would follow is
// never read, let alone inflated, so its size on the wire says nothing about what it costs.
TEST(ServerLimits, CompressedRequestBodiesAreRefusedBeforeTheirBodyIsRead) {
  ServerProcess server({"--rate-limit", "0"});
  Player p = SignInGuest(server, "compressed");
  struct Case {
    const char* encoding;
    std::string route;
    bool withBody;
  };
  const Case cases[] = {{"gzip", "/v1/no-such-route", false},   {"deflate", "/v1/data/update", false},
                        {"br", "/v1/login/custom-id", false},     {"gzip", "/v1/data/update", true},
                        {"x-gzip, identity", "/v1/data/get", true}};
  for (const Case& c : cases) {
    const std::string body = c.withBody ? std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8) : "";
    // Without the body: a server that waited for the announced megabyte would answer nothing.
    const std::string request = "POST " + c.route + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                                "X-Session-Ticket: " + p.ticket + "\r\nContent-Encoding: " + c.encoding +
                                "\r\nContent-Length: " + std::to_string(c.withBody ? body.size() : 1 << 20) +
                                "\r\n\r\n" + body;
    const std::string reply = RawExchange(server.Port(), request);
    EXPECT_EQ(StatusOf(reply), 415) << c.encoding << " " << c.route << ": " << reply;
    EXPECT_EQ(BodyOf(reply).value("error", 0), 1119) << reply;
  }
  // An uncompressed body ("identity" is no encoding) is served as before.
  const std::string body = R"({"data": {"Coin": "5"}})";
  const std::string plain = "POST /v1/data/update HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            "X-Session-Ticket: " + p.ticket + "\r\nContent-Encoding: identity\r\nConnection: close\r\n"
                            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), plain)), 200);
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), p.ticket).body["data"]["Coin"]["value"], "5");
}

// Control characters in a path are written escaped: no request can add a line of its own to the
// log, nor send the terminal that shows it an escape sequence.
TEST(ServerLimits, TheRequestLogEscapesControlCharactersInEveryField) {
  ServerProcess server({"--rate-limit", "0"});
  const std::string forged = "2027-01-01T00:00:00Z%20POST%20/v1/login/platform%20200%200.10ms%20account=0000000000000001";
  for (const std::string& path : std::vector<std::string>{"/v1/x%0A" + forged, "/v1/y%0D%1B[2J%7F", "/v1/z\\x0a"})
    RawExchange(server.Port(), "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
  RawExchange(server.Port(), "PO\x01ST /v1/w HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  server.Stop();
  const std::string log = server.Log();
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.rfind("20", 0) == 0 || line.rfind("vorrel-server: ", 0) == 0) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x7f'), std::string::npos) << line;
  }
  EXPECT_NE(log.find("/v1/x\\x0a2027-01-01T00:00:00Z POST"), std::string::npos) << log;
  EXPECT_NE(log.find("/v1/y\\x0d\\x1b[2J\\x7f"), std::string::npos) << log;
  EXPECT_NE(log.find("/v1/z\\\\x0a"), std::string::npos) << log;  // a backslash of its own stays told apart
}

// Account creation and logins are counted per client address, loopback included, by a token
// bucket of their own (the per-account limit cannot hold back accounts made a moment ago).
TEST(ServerLimits, LoginsAndNewAccountsAreLimitedPerAddress) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool limited;
  };
  const Case cases[] = {{"default", {}, true},
                        {"raised", {"--login-rate-limit", "1000"}, false},
                        {"off", {"--login-rate-limit", "0"}, false}};
  for (const Case& c : cases) {
    ServerProcess server(c.args);
    std::map<int, int> made, guessed;
    for (int i = 0; i < 100; ++i) {
      ++made[ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "new-" + std::to_string(i)}, {"createAccount", true}}))];
      ++guessed[ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "guess-" + std::to_string(i)}}))];
    }
    if (c.limited) {
      // Bursts of 30, then 5 a second: 200 calls within far less than 30 s leave most refused.
      EXPECT_LE(made[0], 80) << c.what;
      EXPECT_GE(made[1107] + guessed[1107], 100) << c.what;
      EXPECT_EQ(made[0] + made[1107], 100) << c.what;
      EXPECT_EQ(guessed[1001] + guessed[1107], 100) << c.what;
      HttpReply refused = server.Call("/v1/login/custom-id", {{"customId", "one-more"}, {"createAccount", true}});
      EXPECT_EQ(refused.status, 429);
      EXPECT_EQ(ErrorOf(refused), 1107);
      EXPECT_NE(server.Log().find("logins from 127.0.0.1 over their limit"), std::string::npos) << server.Log();
    } else {
      EXPECT_EQ(made[0], 100) << c.what;
      EXPECT_EQ(guessed[1001], 100) << c.what;
    }
  }
}

// Values are 32-bit: a sum past either end stays at that end.
TEST(ServerLimits, TrophySumsSaturateAtThe32BitRange) {
  ServerProcess server({"--rate-limit", "0"});
  struct Case {
    const char* who;
    int64_t value;
    int64_t expected;
  };
  const Case cases[] = {{"top", INT32_MAX, INT32_MAX}, {"bottom", INT32_MIN, INT32_MIN}, {"plain", 1000, 10000}};
  for (const Case& c : cases) {
    Player p = SignInGuest(server, std::string("trophy-") + c.who);
    for (int i = 0; i < 10; ++i)
      ASSERT_EQ(server.Call("/v1/statistics/update", {{"statistics", {{{"name", "Trophy"}, {"value", c.value}}}}}, p.ticket)
                    .status,
                200);
    const Json stats = server.Call("/v1/statistics/get", Json::object(), p.ticket).body["statistics"];
    ASSERT_EQ(stats.size(), 1u) << c.who;
    EXPECT_EQ(stats[0]["value"].get<int64_t>(), c.expected) << c.who;
    const Json around =
        server.Call("/v1/leaderboard/around", {{"statisticName", "Trophy"}, {"maxResultsCount", 1}}, p.ticket).body;
    EXPECT_EQ(around["entries"][0]["value"].get<int64_t>(), c.expected) << c.who;
  }
}

// Files of outside bytes are read up to a bound: a key file without end (or a huge one) and a
// record file of any size are refused with a message instead of read into memory.
TEST(ServerLimits, KeyAndRecordFilesAreReadUpToABound) {
  ServerProcess server({"--rate-limit", "0"});  // for its folder
  const std::string big = server.DataDir() + "/big.rec";
  {
    std::FILE* f = std::fopen(big.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 8L << 20, SEEK_SET);  // 8 MiB, sparse
    std::fputc('x', f);
    std::fclose(f);
  }
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{"--listen", "127.0.0.1:0", "--data-dir", server.DataDir() + "/k", "--platform-key-file", "/dev/zero"},
       1,
       "larger than 4096 bytes"},
      {{"replay", "/dev/zero"}, 2, "larger than 1048576 bytes"},
      {{"replay", big}, 2, "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    // Held to 4 GB of address space and 60 s: an unbounded read fails here, not on the machine.
    std::string command = "ulimit -v 4000000; timeout 60 '" + ServerBinary() + "'";
    for (const std::string& a : c.args) command += " '" + a + "'";
    std::string out;
    EXPECT_EQ(RunCommand(command + " 2>&1", out), c.status) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}
