#pragma once
// The backend of a vorrel-sim run: the server's core in-process on the run's data folder (kept
// across restarts, as a device keeps its server), behind a transport that can answer chosen calls
// with errors or stop answering, and the run's own platform account (in the data folder, never
// the user's). Each scene gets a fresh client, as a restarted app opens a fresh session.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/Scenario.h"

namespace app {
class EmbeddedTransport;
struct AppOptions;
}
namespace engine {
class BackendClient;
class FaultyTransport;
class Scene;
namespace signin {
class LocalPlatformSignIn;
}
}  // namespace engine

namespace sim {

class SimBackend {
 public:
  // Nothing at all for `backend` "none".
  SimBackend(const Scenario& scenario, const std::string& dataDir);
  ~SimBackend();

  // The backend and sign-in for the next scene.
  void Prepare(app::AppOptions& options);
  // Waits until every call posted so far has been answered (before each frame).
  void Settle();
  void Fail(const std::string& call, int error, int times);
  void SetDown(bool down);
  // The backend's wall clock reads `utc` now / moves by `seconds` (back when negative).
  void SetClock(int64_t utc);
  void MoveClock(int64_t seconds);

  // The backend members of the output: loginState ... rankRows, server.
  void Output(engine::Scene& scene, nlohmann::json& out) const;

 private:
  void CreateAccounts(const std::vector<ServerAccount>& accounts);
  nlohmann::json Account(const std::string& backendId) const;

  std::shared_ptr<app::EmbeddedTransport> m_Server;
  std::shared_ptr<engine::FaultyTransport> m_Faulty;
  std::unique_ptr<engine::BackendClient> m_Client;
  std::unique_ptr<engine::signin::LocalPlatformSignIn> m_SignIn;
};

}  // namespace sim
