#pragma once
// The game backend service as the game sees it: accounts, profile, statistics, leaderboards,
// per-player key/value data, server scripts and push registration. Every call is asynchronous and
// answers exactly once, from any thread; the caller wraps its reply with OnMainThread, so the reply
// runs on the main thread at a later frame, and not at all once the scene that asked is gone.
//
// Each call is one JSON message to a route (the backend's own names, "/v1/login/custom-id" ...);
// the transports (the service in-process, or over HTTP) carry the same messages. The typed calls
// below only build the messages; a reply's body is handed up as the service sent it, and the
// caller checks its members' types and ranges before using them.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"

namespace engine {

struct BackendReply {
  bool ok = true;
  int errorCode = 0;  // the service's numeric code when !ok (kNoAnswer, kBadReply: the transport's)
  std::string message;
  nlohmann::json body = nlohmann::json::object();  // the reply object when ok

  static constexpr int kNoAnswer = -1;  // no reply within the time-out, or the service unreachable
  static constexpr int kBadReply = -2;  // the reply was not a JSON object
};
using BackendCallback = std::function<void(const BackendReply&)>;

// One statistic write: `version` is sent only when set (the tournament's "TM").
struct StatisticWrite {
  std::string name;
  int value = 0;
  int version = -1;
};

class BackendService {
 public:
  virtual ~BackendService() = default;

  // Sends `body` (an object) to `route`; `reply` runs once, from any thread.
  virtual void Call(const std::string& route, nlohmann::json body, BackendCallback reply) = 0;

  // Logins answer `accountId` and `newlyCreated`; the session they open is the transport's to keep.
  void LoginWithCustomId(const std::string& customId, bool createAccount, BackendCallback reply);
  void LoginWithPlatform(const std::string& titleId, const std::string& serverAuthCode, bool createAccount,
                         BackendCallback reply);
  void LinkPlatform(const std::string& serverAuthCode, BackendCallback reply);
  void UpdateDisplayName(const std::string& name, BackendCallback reply);
  void UpdateAvatarUrl(const std::string& url, BackendCallback reply);
  // Answers `displayName`, `avatarUrl`, `tags`.
  void GetPlayerProfile(const std::string& accountId, BackendCallback reply);
  void UpdateStatistics(const std::vector<StatisticWrite>& statistics, BackendCallback reply);
  // Answers `statistics`: [{name, value, version}].
  void GetStatistics(BackendCallback reply);
  // Answers `entries`: [{position, accountId, value, displayName}].
  void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults, BackendCallback reply);
  void GetLeaderboardAround(const std::string& statistic, int maxResults, BackendCallback reply);
  // The same of one version of a versioned statistic ("TM"; `version` < 0: the current one), with
  // each entry's `avatarUrl` and `statistics` [{name, value}]; the reply names its `version`.
  void GetVersionLeaderboard(const std::string& statistic, int version, int startPosition, int maxResults,
                             BackendCallback reply);
  void GetVersionLeaderboardAround(const std::string& statistic, int version, int maxResults, BackendCallback reply);
  // Writes per-player key/value data of the logged-in account (decimal texts for the counters).
  void UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback reply);
  // Answers `data`: {key: {value, lastUpdated}}.
  void GetUserData(BackendCallback reply);
  // Runs a server-side script with a JSON object (text) as its argument.
  void ExecuteScript(const std::string& name, const std::string& argumentJson, BackendCallback reply);
  void RegisterPush(const std::string& deviceToken, BackendCallback reply);
};

// `reply` as a service may call it, from any thread: it runs on the main thread of the scene
// whose queue this is, at that scene's next frame, and is dropped (never run) once that scene
// is gone.
inline BackendCallback OnMainThread(std::weak_ptr<MainThreadQueue> queue, BackendCallback reply) {
  return [queue = std::move(queue), reply = std::move(reply)](const BackendReply& answer) {
    if (auto live = queue.lock()) live->Post([reply, answer] { reply(answer); });
  };
}

}  // namespace engine
