/*
 * Runs a headless scene with a backend manager, starts its filler and ticks until `count` accounts
 * are written, one fails or the frame budget is spent. The callback reports to the frame loop
 * through `written` and `stopped`. `error` must come in empty, since the return value is chosen by
 * it.
 */
#include "app/PopulateTournament.h"

#include <chrono>
#include <thread>

#include "app/App.h"
#include "app/OnlineScene.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"

namespace app {

namespace {
// Each account takes five calls in a row; one that hangs ends at the manager's reply time-out.
constexpr float kSecondsPerAccount = 6 * BackendManager::kReplyTimeout;
// A server that takes "TM" totals only up to verified rounds refuses the filler's.
constexpr int kTotalAboveVerified = 1116;
}

int PopulateTournament(const AppOptions& options, int count, std::string& error) {
  engine::HeadlessRunner runner;
  engine::Scene& scene = runner.scene();
  auto* manager = scene.CreateObject("BackendManager")->AddComponent<BackendManager>();
  manager->backend = BuildBackendService(scene, options);
  if (!manager->backend) {
    error = "no backend to fill (see --server, --data-dir)";
    return -1;
  }
  int written = 0;
  bool stopped = false;
  manager->onPopulated = [&](int playerIndex, bool ok) {
    // Only this refusal gets advice on how to fill the server; any other failure names the account
    // that stopped the run.
    if (!ok && manager->populateError == kTotalAboveVerified) {
      error = "the server takes only verified tournament totals (1116); fill it with "
              "`vorrel-server populate N --data-dir DIR` while it is stopped, or start it with --unverified-tm";
      stopped = true;
      return;
    }
    if (!ok) {
      error = "the writes of account " + std::to_string(playerIndex) + " failed";
      stopped = true;
      return;
    }
    ++written;
  };
  runner.Boot();
  manager->CreatePlayerAndPopulateLeaderboard(count);
  const auto frame = std::chrono::microseconds(16667);
  // Six time-outs for each account, one more than its five calls can use up: two accounts get
  // twelve.
  const int maxFrames = static_cast<int>(kSecondsPerAccount * static_cast<float>(count) / engine::HeadlessRunner::kStep);
  for (int i = 0; i < maxFrames && !stopped && written < count; ++i) {
    std::this_thread::sleep_for(frame);
    runner.Tick();
  }
  // Only a spent budget gets here without a message. Accounts already written stay on the backend,
  // though the result is then -1.
  if (!stopped && written < count) error = "the backend stopped answering";
  return error.empty() ? written : -1;
}

}  // namespace app
