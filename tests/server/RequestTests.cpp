// Requests the service refuses: each answers a clear error and stores nothing. Also the rate
// limit, and what the request log leaves out.
#include <gtest/gtest.h>

#include "server/Players.h"

using namespace servertest;

TEST(ServerRequests, BadRequestsAreAnsweredWithClearErrorsAndStoreNothing) {
  ServerProcess server({"--rate-limit", "0"});
  Player p = SignInGuest(server, "bad-input");
  // The starting value "10" is used by none of the refused requests, so a write that slipped
  // through would show in the final read.
  server.Call("/v1/data/update", {{"data", {{"Coin", "10"}}}}, p.ticket);

  // `status` is the HTTP status and `error` the number in the reply's body; both are checked,
  // since one status covers several errors (400 comes with 1000, 1104 and 1109).
  struct Case {
    const char* what;
    std::string route, body;
    bool withTicket;
    int status, error;
  };
  // At 71680 characters this one must be refused for the size of the whole body (413), while the
  // 10001 characters of `bigValue` must get past that check and be refused as a value (400).
  const std::string big(70 * 1024, 'x');
  const std::string bigValue = "{\"data\": {\"Coin\": \"" + std::string(10001, '1') + "\"}}";
  std::string manyKeys = "{\"data\": {";
  // The first key goes in without a comma and the others with one, giving "K0" to "K100": 101 keys
  // in valid JSON, so that only their number is at fault.
  for (int i = 0; i < 101; ++i) manyKeys += (i ? ",\"K" : "\"K") + std::to_string(i) + "\": \"1\"";
  manyKeys += "}}";
  // The bodies are raw text because several could not be built as Json at all. The row with the
  // bad key also carries a good "Coin", which must not be stored on its own: an update is taken
  // whole or not at all.
  const Case cases[] = {
      {"malformed JSON", "/v1/data/update", "{\"data\": {\"Coin\": \"1\"", true, 400, 1000},
      {"not an object", "/v1/data/update", "[1, 2]", true, 400, 1000},
      {"value of the wrong type", "/v1/data/update", R"({"data": {"Coin": 11}})", true, 400, 1000},
      {"member of the wrong type", "/v1/data/update", R"({"data": "Coin=11"})", true, 400, 1000},
      {"create flag of the wrong type", "/v1/login/custom-id", R"({"customId": "new-one", "createAccount": "yes"})",
       false, 400, 1000},
      {"custom id of the wrong type", "/v1/login/custom-id", R"({"customId": 12, "createAccount": true})", false, 400,
       1000},
      {"oversized body", "/v1/data/update", "{\"data\": {\"Coin\": \"" + big + "\"}}", true, 413, 1105},
      {"oversized value", "/v1/data/update", bigValue, true, 400, 1104},
      {"too many keys", "/v1/data/update", manyKeys, true, 400, 1104},
      {"bad key", "/v1/data/update", R"({"data": {"Coin": "11", "no spaces": "1"}})", true, 400, 1104},
      {"unknown route", "/v1/data/delete-everything", "{}", true, 404, 1108},
      {"test clock of a normal server", "/v1/test/clock", R"({"offsetSeconds": 86400})", false, 404, 1108},
      {"unknown script", "/v1/script/execute", R"({"functionName": "GiveCoins"})", true, 400, 1109},
      {"missing ticket", "/v1/data/update", R"({"data": {"Coin": "11"}})", false, 401, 1100},
  };
  for (const auto& c : cases) {
    // An empty ticket makes CallRaw leave the header out, which is how the row without a ticket is
    // sent.
    HttpReply r = server.CallRaw(c.route, c.body, c.withTicket ? p.ticket : "");
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(ErrorOf(r), c.error) << c.what;
    EXPECT_TRUE(r.body.contains("message") && r.body["message"].is_string()) << c.what;
  }
  EXPECT_EQ(ErrorOf(server.Call("/v1/data/update", {{"data", {{"Coin", "11"}}}}, "forged-ticket")), 1100);
  // A real ticket with one character added must fail as well, so matching only its beginning would
  // not do.
  EXPECT_EQ(ErrorOf(server.Call("/v1/data/update", {{"data", {{"Coin", "11"}}}}, p.ticket + "x")), 1100);
  // A route that exists for POST answers GET like an unknown route.
  EXPECT_EQ(ErrorOf(server.Get("/v1/data/get")), 1108);

  HttpReply data = server.Call("/v1/data/get", Json::object(), p.ticket);
  // A size of 1 shows that no "K" key and no other stray key was kept.
  EXPECT_EQ(data.body["data"].size(), 1u);
  EXPECT_EQ(data.body["data"]["Coin"]["value"], "10");
  // The refused login with a wrongly typed create flag used this custom id; error 1001 shows that
  // it left no account behind.
  EXPECT_EQ(ErrorOf(server.Call("/v1/login/custom-id", {{"customId", "new-one"}})), 1001);
  EXPECT_EQ(server.Get("/health").body["status"], "ok");
}

TEST(ServerRequests, RateLimitPerAccount) {
  ServerProcess server({"--rate-limit", "1"});  // 1 per second, bursts of 60
  Player a = SignInGuest(server, "busy");
  Player b = SignInGuest(server, "calm");
  int refused = 0;
  for (int i = 0; i < 100; ++i)  // at least 10 refused unless these take 30 s
    if (ErrorOf(server.Call("/v1/data/get", Json::object(), a.ticket)) == 1107) ++refused;
  // In t seconds about 60 + t requests pass, so about 40 - t of the 100 are refused: 40 when they
  // are quick, 10 at 30 s.
  EXPECT_GE(refused, 10);
  EXPECT_EQ(server.Call("/v1/data/get", Json::object(), b.ticket).status, 200);  // the other account is not held up
}

TEST(ServerRequests, TheRequestLogHoldsNoTicketsOrCodes) {
  ServerProcess server({"--rate-limit", "0"});
  Player guest = SignInGuest(server, "logged");
  std::string code = PlatformCode(server, "gp-logged");
  HttpReply platform = PlatformLogin(server, code);
  server.Call("/v1/data/get", Json::object(), guest.ticket);
  // The reply is not looked at; the request is here for what it may leave in the log.
  server.Call("/v1/account/link-platform", {{"serverAuthCode", PlatformCode(server, "gp-logged")}}, guest.ticket);
  ASSERT_EQ(server.Get("/health").status, 200);
  // Stop() waits for the process to end, so the log is complete when it is read, including the
  // line written at shutdown.
  server.Stop();
  std::string log = server.Log();
  EXPECT_NE(log.find("/v1/data/get 200"), std::string::npos) << log;
  EXPECT_NE(log.find("GET /health 200"), std::string::npos) << "the health check is a request too: " << log;
  EXPECT_NE(log.find(guest.id), std::string::npos);
  // If the sign-in had failed, the ticket would be empty, and an empty string is found at position
  // 0, so this check fails rather than passing by accident.
  EXPECT_EQ(log.find(guest.ticket), std::string::npos);
  EXPECT_EQ(log.find(platform.body["sessionTicket"].get<std::string>()), std::string::npos);
  // Searching for the first 20 characters also catches a code that was logged cut short.
  EXPECT_EQ(log.find(code.substr(0, 20)), std::string::npos);
  EXPECT_NE(log.find("stopped"), std::string::npos);  // SIGTERM stops it cleanly
}
