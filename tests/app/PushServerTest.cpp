// A push campaign end to end: the real vorrel-server on 127.0.0.1 in a temporary folder, the game
// talking to it over HTTP. A reward queued by `vorrel-server push` reaches the running game once,
// is shown on the title and paid; a player who switched push notices off in the settings (tagged
// "NotAllow") gets nothing. Every wait is bounded in game time and in real time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/App.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpTransport.h"
#include "platform/messaging/BackendPush.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Graphic.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "server/Players.h"
#include "services/GameSettingManager.h"

namespace {

using servertest::ServerProcess;

// One launch of the game on `prefs` (a device: its account stays in it between launches).
struct Game {
  std::unique_ptr<engine::HeadlessRunner> runner;

  Game(engine::PreferenceStore& prefs, const ServerProcess& server, engine::BackendService* backend = nullptr) {
    runner = std::make_unique<engine::HeadlessRunner>(&prefs);
    app::AppOptions options;
    options.backend = backend;
    options.serverUrl = "http://127.0.0.1:" + std::to_string(server.Port());
    options.platformKey = server.Key();
    app::BuildScene(runner->scene(), options);
    runner->Boot();
  }
  // Frames until `done`, at most `gameSeconds` of game time and 20 s of real time: the replies
  // come from another process.
  bool RunUntil(const std::function<bool()>& done, float gameSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frame = 0; frame < static_cast<int>(gameSeconds * 60); ++frame) {
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      runner->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Run(float gameSeconds) { RunUntil([] { return false; }, gameSeconds); }
  BackendManager& Backend() { return *BackendManager::Instance; }
  engine::BackendPush& Push() {
    return *runner->scene().FindObject("Outreach")->GetComponent<engine::BackendPush>();
  }
  bool LoggedIn() { return Backend().EndLogin() && Backend().loginState == LoginStates::OnLine; }
  bool TitleUp() { return TitleUI::Instance && TitleUI::Instance->TitleUIActivate(); }
  bool NoticeOpen() { return UIManager::Instance->noticeUI->activeSelf(); }
  // The first launch: offline at once (no account yet), then the guest login.
  void FirstLogin() {
    ASSERT_TRUE(RunUntil([&] { return TitleUp(); }, 5));
    Backend().GuestLogin();
    ASSERT_TRUE(RunUntil([&] { return LoggedIn() && TitleUp() && !Push().token().empty(); }, 10));
    // The token is registered at the end of the login; one poll has answered since.
    const int polls = Push().polls();
    ASSERT_TRUE(RunUntil([&] { return Push().polls() > polls + 1; }, 15));
  }
};

TEST(PushFromServer, ACampaignReachesARunningGameOnceAndNotAPlayerTaggedNotAllow) {
  engine::Log::SetQuiet(true);
  ServerProcess server({"--rate-limit", "0", "--quiet"});
  engine::MemoryPreferenceStore quietDevice, device;
  quietDevice.SetString(GameDataManager::kTutorialKey, "True");
  device.SetString(GameDataManager::kTutorialKey, "True");

  {
    // The player switches push notices off in the settings: the account is tagged "NotAllow";
    // its device stays registered.
    Game quiet(quietDevice, server);
    quiet.FirstLogin();
    TitleUI::Instance->Setting();
    SettingUI::Instance->Push();
    ASSERT_FALSE(GameSettingManager::Instance->push);
    quiet.Run(1);
  }

  Game game(device, server);
  game.FirstLogin();
  GameDataManager::Instance->gameData.coin.SetInt(100);
  std::string out;
  ASSERT_EQ(servertest::RunServerCommand(server, {"push", "--type", "reward", "--coin", "300", "--message",
                                                  "A gift from the server", "--data-dir", server.DataDir()},
                                         &out),
            0)
      << out;
  EXPECT_NE(out.find("for 1 device(s)"), std::string::npos) << out;  // not the tagged player's

  ASSERT_TRUE(game.RunUntil([&] { return game.NoticeOpen(); }, 12));
  NoticeUI& notice = *NoticeUI::Instance;
  EXPECT_EQ(notice.messageText->text, "A gift from the server");
  EXPECT_EQ(notice.getCoin, 300);
  notice.Exit();
  ASSERT_TRUE(game.RunUntil([&] { return !game.NoticeOpen(); }, 5));
  EXPECT_EQ(GameDataManager::Instance->gameData.coin.GetInt(), 400);

  // Once: the next polls bring nothing more.
  const int polls = game.Push().polls();
  game.RunUntil([&] { return game.Push().polls() > polls + 2 || game.NoticeOpen(); }, 20);
  EXPECT_GT(game.Push().polls(), polls + 2);
  EXPECT_FALSE(game.NoticeOpen());
  EXPECT_EQ(GameDataManager::Instance->gameData.coin.GetInt(), 400);
  game.runner.reset();

  // The tagged player, back in the game, polls and finds nothing.
  Game quiet(quietDevice, server);
  ASSERT_TRUE(quiet.RunUntil([&] { return quiet.LoggedIn() && quiet.TitleUp() && !quiet.Push().token().empty(); }, 10));
  const int quietPolls = quiet.Push().polls();
  quiet.RunUntil([&] { return quiet.Push().polls() > quietPolls + 2 || quiet.NoticeOpen(); }, 20);
  EXPECT_GT(quiet.Push().polls(), quietPolls + 2);
  EXPECT_FALSE(quiet.NoticeOpen());
  EXPECT_TRUE(BackendManager::PushMessage().empty());
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

size_t LinesWith(const std::string& text, const std::string& a, const std::string& b) {
  size_t n = 0, start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

// The push poll waits for the start-up's login: asked before it, it found no session, and the
// client logged in a second time to make one.
TEST(PushFromServer, AReturningPlayerLogsInOnceAndNoPollIsRefused) {
  engine::Log::SetQuiet(true);
  ServerProcess server({"--rate-limit", "0"});
  engine::MemoryPreferenceStore device;
  device.SetString(GameDataManager::kTutorialKey, "True");
  {
    Game first(device, server);
    first.FirstLogin();
  }
  const size_t logins = Count(server.Log(), "/v1/login/");
  Game game(device, server);
  ASSERT_TRUE(game.RunUntil([&] { return game.LoggedIn() && game.TitleUp() && game.Push().polls() > 1; }, 20));
  const std::string log = server.Log();
  EXPECT_EQ(Count(log, "/v1/login/") - logins, 1u) << log;
  EXPECT_EQ(LinesWith(log, "/v1/push/poll", " 401 "), 0u) << log;
}

// Calls on their way to the server, as a browser sends them: at once, side by side. Counts the
// polls posted while a token's registration is still unanswered.
class WatchedTransport : public engine::BackendTransport {
 public:
  explicit WatchedTransport(std::shared_ptr<engine::BackendTransport> inner) : m_Inner(std::move(inner)) {}
  void Post(const std::string& route, std::string body, std::string ticket, Done done) override {
    if (route == "/v1/push/poll" && m_Registering > 0) ++early;
    if (route != "/v1/push/register") return m_Inner->Post(route, std::move(body), std::move(ticket), std::move(done));
    ++m_Registering;
    m_Inner->Post(route, std::move(body), std::move(ticket), [this, done](int status, std::string reply) {
      --m_Registering;
      done(status, std::move(reply));
    });
  }
  std::atomic<int> early{0};

 private:
  std::shared_ptr<engine::BackendTransport> m_Inner;
  std::atomic<int> m_Registering{0};
};

// A new player's first poll waits for the answer to its token's registration: sent beside it,
// the poll can reach the server first and be refused, the token not yet the account's.
TEST(PushFromServer, ANewPlayersPollWaitsForItsTokensRegistration) {
  engine::Log::SetQuiet(true);
  ServerProcess server({"--rate-limit", "0", "--quiet"});
  auto transport = std::make_shared<WatchedTransport>(
      std::make_shared<engine::HttpTransport>("http://127.0.0.1:" + std::to_string(server.Port())));
  engine::BackendClient client(transport);
  engine::MemoryPreferenceStore prefs;
  prefs.SetString(GameDataManager::kTutorialKey, "True");
  Game game(prefs, server, &client);
  game.FirstLogin();
  EXPECT_EQ(transport->early.load(), 0);
}

}  // namespace
