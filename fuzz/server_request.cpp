// The game backend's request bodies as its core takes them: the first byte picks the route and
// whether the call carries a signed-in player's ticket, the rest is the body text. Every call
// must come back as a reply (an error status for what it refuses), whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "server/core/ServerCore.h"
#include "server/core/SqliteStorage.h"

namespace {

using namespace vorrel::server;

const char* const kRoutes[] = {
    "/v1/login/custom-id",      "/v1/login/platform",     "/v1/account/link-platform", "/v1/profile/display-name",
    "/v1/profile/avatar-url",   "/v1/profile/get",        "/v1/statistics/update",     "/v1/statistics/get",
    "/v1/leaderboard/top",      "/v1/leaderboard/around", "/v1/data/get",              "/v1/data/update",
    "/v1/script/execute",       "/v1/push/register",      "/v1/push/poll",             "/v1/test/clock",
};
constexpr size_t kRouteCount = sizeof kRoutes / sizeof kRoutes[0];

struct Server {
  std::unique_ptr<ServerCore> core;
  std::string ticket;
  Server() {
    ServerSettings settings;
    settings.platformKey = "fuzz-platform-key";
    settings.rateLimitPerSecond = 0;  // every call reaches its handler
    settings.testClock = true;
    core = std::make_unique<ServerCore>(settings, std::make_unique<SqliteStorage>(":memory:"));
    const Reply login = core->Handle("/v1/login/custom-id", R"({"customId":"fuzz-player","createAccount":true})",
                                     RequestContext{"", true});
    if (login.status != 200) __builtin_trap();
    ticket = login.body["sessionTicket"].get<std::string>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Server server;
  if (size == 0) return 0;
  const std::string route = kRoutes[data[0] % kRouteCount];
  const bool signedIn = (data[0] & 0x80) != 0;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const Reply reply = server.core->Handle(route, body, RequestContext{signedIn ? server.ticket : "", true});
  if (reply.status < 200 || reply.status > 599) __builtin_trap();
  return 0;
}
