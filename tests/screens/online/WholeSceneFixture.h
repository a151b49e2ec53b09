#pragma once
// The whole scene of the game, booted offline to the title screen, with a backend service that
// holds every reply until the test answers it: the base of the online screens' tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "fakes/WeeklyCollected.h"
#include "online/BackendManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

class WholeSceneFixture : public ::testing::Test {
 protected:
  engine::FakeBackend service;
  engine::HeadlessRunner runner;
  UIManager* ui = nullptr;
  BackendManager* backend = nullptr;
  GameManager* gm = nullptr;
  GameDataManager* data = nullptr;

  // Past the lesson and today's weekly reward, the offline start-up ended (the title up), the
  // service set, no sound yet.
  void BootToTitle() {
    engine::Log::SetQuiet(true);
    runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
    StoreWeeklyCollected(runner.prefs(), runner.clock());
    app::AppOptions options;
    options.seed = 3;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    runner.RunSeconds(1);
    ui = UIManager::Instance;
    backend = BackendManager::Instance;
    gm = GameManager::Instance;
    data = GameDataManager::Instance;
    ASSERT_TRUE(ui && backend && gm && data);
    backend->backend = &service;
    ASSERT_EQ(ui->uiList, (std::vector<std::string>{"TitleUI"}));
    Sounds().clear();
  }
  std::vector<std::string>& Sounds() { return SoundManager::Instance->asked; }
};
