#pragma once
// Small steps the server tests share: signing players in and running the operator commands.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/signin/ServerAuthCode.h"
#include "server/ServerProcess.h"

namespace servertest {

struct Player {
  std::string id, ticket;
};

inline Player SignInGuest(ServerProcess& server, const std::string& customId, bool create = true) {
  HttpReply r = server.Call("/v1/login/custom-id", {{"customId", customId}, {"createAccount", create}});
  EXPECT_EQ(r.status, 200) << r.body.dump();
  if (r.status != 200) return {};
  return {r.body["accountId"].get<std::string>(), r.body["sessionTicket"].get<std::string>()};
}

// A code of the device's platform account, issued `age` seconds ago.
inline std::string PlatformCode(const ServerProcess& server, const std::string& platformId, int64_t age = 0,
                                int64_t lifetime = 300) {
  return engine::signin::IssueServerAuthCode(server.Key(), {platformId, "Player " + platformId},
                                             static_cast<int64_t>(std::time(nullptr)) - age, lifetime);
}

inline HttpReply PlatformLogin(ServerProcess& server, const std::string& code, bool create = true) {
  return server.Call("/v1/login/platform",
                     {{"titleId", "VORREL2048"}, {"serverAuthCode", code}, {"createAccount", create}});
}

inline Player SignInPlatform(ServerProcess& server, const std::string& platformId) {
  HttpReply r = PlatformLogin(server, PlatformCode(server, platformId));
  EXPECT_EQ(r.status, 200) << r.body.dump();
  if (r.status != 200) return {};
  return {r.body["accountId"].get<std::string>(), r.body["sessionTicket"].get<std::string>()};
}

inline int ErrorOf(const HttpReply& r) { return r.body.is_object() && r.body.contains("error") ? r.body["error"].get<int>() : 0; }

// Runs vorrel-server with `args` to its end; its exit status, and what it printed in `out`.
int RunServerCommand(const std::vector<std::string>& args, std::string* out = nullptr);
// The same on the storage `server` uses.
inline int RunServerCommand(const ServerProcess& server, std::vector<std::string> args, std::string* out = nullptr) {
  for (auto& a : server.StorageArgs()) args.push_back(a);
  return RunServerCommand(args, out);
}

}  // namespace servertest
