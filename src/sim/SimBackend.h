#pragma once
// The backend of a vorrel-sim run: the server's core in-process on the run's data folder (kept
// across restarts, as a device keeps its server), behind a transport that can answer chosen calls
// with errors or stop answering, and the run's own platform account (in the data folder, never
// the user's). Each scene gets a fresh client, as a restarted app opens a fresh session.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/Scenario.h"

namespace vorrel::server {
struct Account;
struct StatisticRow;
class StorageTransaction;
}  // namespace vorrel::server
namespace app {
class EmbeddedTransport;
struct AppOptions;
}
namespace engine {
class BackendClient;
class FaultyTransport;
class HttpTransport;
class Scene;
namespace signin {
class LocalPlatformSignIn;
}
}  // namespace engine

namespace sim {

class SimRoundChecker;

// A running vorrel-server to play against instead of the in-process one.
struct RemoteServer {
  std::string url;          // "http://127.0.0.1:PORT"
  std::string platformKey;  // the server's platform key ("" : platform sign-ins fail)
};

class SimBackend {
 public:
  // Nothing at all for `backend` "none". With `remote`, the scenario's accounts are made through
  // the server's own calls (only what a client may write: no "TM", no ended tournaments, no
  // platform accounts) and clock steps move the server's test clock (a server started with
  // --test-clock; others keep theirs).
  SimBackend(const Scenario& scenario, const std::string& dataDir, const RemoteServer* remote = nullptr);
  ~SimBackend();

  // The backend and sign-in for the next scene.
  void Prepare(app::AppOptions& options);
  // Waits until every call posted so far has been answered (before each frame).
  void Settle();
  void Fail(const std::string& call, int error, int times);
  void SetDown(bool down);
  // The scenario set the score of the round of `ticket` ("" : of the round in play, whose ticket
  // has not come yet) by hand; ForgetScript: a new round is set up.
  void ScriptScore(const std::string& ticket);
  void ForgetScript();

  // The backend members of the output: loginState ... rankRows, server, the tournament's fields.
  void Output(engine::Scene& scene, nlohmann::json& out) const;

  // The server's clock follows the game's wall clock `gameUtc` (moved by whole days so that the
  // tournaments the scenario names are the ended ones); it never goes backwards.
  void SyncClock(int64_t gameUtc);
  // A clock step moved the game's clock by `seconds`.
  void MoveClock(int64_t seconds);
  // The account of "device": true: the guest id ("" for the platform account) and the account id
  // that this device stored at its last login.
  struct DeviceLogin {
    std::string guestId, accountId;
  };
  std::optional<DeviceLogin> Device() const;

 private:
  // `gameStart`: the game's wall clock at the start of the run.
  void AlignClock(const std::vector<ServerAccount>& accounts, int64_t gameStart);
  void CreateAccounts(const std::vector<ServerAccount>& accounts);
  vorrel::server::Account CreateAccount(vorrel::server::StorageTransaction& tx, const ServerAccount& a,
                                        const std::optional<std::string>& platformId,
                                        std::vector<vorrel::server::StatisticRow>& rows);
  nlohmann::json Account(const std::string& backendId) const;
  // The remote server: one call, waited for (at most the transport's time-out); its reply.
  nlohmann::json Call(const std::string& route, const nlohmann::json& body, const std::string& ticket = "") const;
  void CreateRemoteAccounts(const std::vector<ServerAccount>& accounts);
  nlohmann::json RemoteAccount() const;

  std::unique_ptr<SimRoundChecker> m_Checker;  // outlives the in-process service
  std::shared_ptr<app::EmbeddedTransport> m_Server;
  std::shared_ptr<engine::HttpTransport> m_Http;  // with a remote server
  int64_t m_RemoteOffset = 0;  // how far clock steps moved the remote server's clock
  std::string m_DeviceCustomId;
  std::shared_ptr<engine::FaultyTransport> m_Faulty;
  std::unique_ptr<engine::BackendClient> m_Client;
  std::unique_ptr<engine::signin::LocalPlatformSignIn> m_SignIn;
  int64_t m_DayShift = 0;  // server day - game day
  std::optional<DeviceLogin> m_Device;
};

}  // namespace sim
