/*
 * Builds the whole app scene in offline mode on a headless runner and gives outreach tests short
 * handles to what they check. A test calls Start() first, because the accessors dereference
 * objects and singletons that exist only once the scene is built and booted. From then on the
 * helpers read and change live game state through those singletons, while the runner drives the
 * frames.
 */
#pragma once
// The whole game scene, offline, with its data folder in a temporary folder: the push service,
// analytics and notification stand-ins write there. Start() runs the start-up until the title
// screen is up.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "data/GameDataManager.h"
#include "fakes/WeeklyCollected.h"
#include "online/BackendManager.h"
#include "outreach/NotificationManager.h"
#include "outreach/PluginManager.h"
#include "screens/outreach/NoticeUI.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/messaging/BackendPush.h"
#include "platform/notifications/NotificationStore.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

namespace outreach_test {

// mkdtemp overwrites the X's in place, so it needs the writable buffer of pattern and not a
// temporary's. Destruction deletes the folder with everything in it.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorrel-outreach-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

struct OutreachScene : ::testing::Test {
  // Declared before runner, so it is destroyed after it: the folder still exists while the scene
  // shuts down.
  TempDir dir;
  engine::HeadlessRunner runner;

  void Start(const std::string& language = "en") {
    engine::Log::SetQuiet(true);
    engine::Log::Clear();
    // Preferences have to be in place before Boot(), when the start-up code can first read them.
    runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
    StoreWeeklyCollected(runner.prefs(), runner.clock());  // no weekly screen over the title
    app::AppOptions options;
    options.dataDir = dir.path.string();
    options.offline = true;
    options.language = language;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    // Instance is null until the title screen exists, hence the check before the call. A failed
    // ASSERT only leaves Start(), so the test body still runs on.
    ASSERT_TRUE(runner.RunUntil([] { return TitleUI::Instance && TitleUI::Instance->TitleUIActivate(); }, 5));
  }
  engine::GameObject& Outreach() { return *runner.scene().FindObject("Outreach"); }
  engine::BackendPush& Push() { return *Outreach().GetComponent<engine::BackendPush>(); }
  engine::NotificationStore& Store() { return *Outreach().GetComponent<engine::NotificationStore>(); }
  NoticeUI& Notice() { return *NoticeUI::Instance; }
  bool NoticeOpen() const { return UIManager::Instance->noticeUI->activeSelf(); }
  static int Coins() { return GameDataManager::Instance->gameData.coin.GetInt(); }
  static void SetCoins(int coins) {
    GameDataManager::Instance->gameData.coin.SetInt(coins);
    GameDataManager::Instance->SaveGameData();
  }
  // Counts exact name matches over everything in the asked list, so a test that wants one action's
  // sounds compares the count before and after.
  static int Asked(const std::string& sound) {
    const auto& asked = SoundManager::Instance->asked;
    return static_cast<int>(std::count(asked.begin(), asked.end(), sound));
  }
};

}  // namespace outreach_test
