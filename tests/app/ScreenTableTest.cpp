// The screen table as the scene builds it: each screen is the object its id names, every button
// of the scene can be pressed by the handler it is bound to, and every screenshot set-up opens
// its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/Controls.h"
#include "app/screens/ScreenShots.h"
#include "app/screens/ScreenTable.h"
#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "screens/UIManager.h"

namespace {

struct Scene {
  engine::HeadlessRunner runner;
  explicit Scene(bool startGame, bool pastTheLesson = true) {
    engine::Log::SetQuiet(true);
    if (pastTheLesson) runner.prefs().SetString("tutorial", "True");
    app::AppOptions options;
    options.startGame = startGame;
    options.seed = 3;
    app::BuildScene(runner.scene(), options);
    runner.Boot();
  }
};

TEST(ScreenTable, EachScreenIsTheObjectOfItsNameAndEveryButtonIsBound) {
  Scene s(false);
  const UIManager* ui = UIManager::Instance;
  ASSERT_NE(ui, nullptr);
  for (const app::ScreenEntry& entry : app::ScreenTable()) {
    const engine::GameObject* screen = ui->Screen(entry.id);
    ASSERT_NE(screen, nullptr) << ScreenName(entry.id);
    EXPECT_EQ(screen->name(), ScreenName(entry.id));
    EXPECT_EQ(ScreenIdOf(ScreenName(entry.id)), entry.id);
  }
  for (const engine::GameObject* root : s.runner.scene().roots())
    for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      const auto* bound = button->gameObject()->GetComponent<app::BoundHandler>();
      ASSERT_NE(bound, nullptr) << button->gameObject()->name() << " has no handler";
      EXPECT_FALSE(app::FindControls(s.runner.scene(), bound->handler, bound->arg).empty()) << bound->handler;
    }
  // The item shop's offers are told apart by the count they buy.
  EXPECT_EQ(app::FindControls(s.runner.scene(), "ItemShopUI.PurchaseHammer").size(), 3u);
  EXPECT_EQ(app::FindControls(s.runner.scene(), "ItemShopUI.PurchaseHammer", 3).size(), 1u);
}

TEST(ScreenTable, OpenAndCloseByIdKeepTheListAndRefuseAScreenTheSceneLacks) {
  Scene s(false);
  UIManager* ui = UIManager::Instance;
  ui->uiList.clear();
  EXPECT_TRUE(ui->Open(ScreenId::Setting));
  EXPECT_TRUE(ui->Screen(ScreenId::Setting)->activeSelf());
  EXPECT_TRUE(ui->IsOpen(ScreenId::Setting));
  EXPECT_EQ(ui->Peek(), "SettingUI");
  ui->Close(ScreenId::Setting);
  EXPECT_FALSE(ui->IsOpen(ScreenId::Setting));
  EXPECT_FALSE(ui->Screen(ScreenId::Setting)->activeSelf());

  // A screen the scene lacks: nothing opens and the list stays as it is.
  engine::GameObject* notice = ui->Screen(ScreenId::Notice);
  ui->SetScreen(ScreenId::Notice, nullptr);
  EXPECT_FALSE(ui->Open(ScreenId::Notice));
  EXPECT_TRUE(ui->uiList.empty());
  ui->SetScreen(ScreenId::Notice, notice);
}

class ScreenShotSetUp : public ::testing::TestWithParam<std::string> {};

// The lesson's pictures are a first launch's; the others a player's past the lesson (their set-up
// ends the lesson itself when it is due, as `vorrel --screenshot` starts a new player).
bool LessonShot(const std::string& name) {
  for (const app::ScreenEntry& entry : app::ScreenTable())
    for (const app::ScreenShot& shot : entry.shots)
      if (shot.lesson && name == std::string(ScreenName(entry.id)) + "." + shot.variant) return true;
  return false;
}

TEST_P(ScreenShotSetUp, OpensItsScreen) {
  Scene s(true, !LessonShot(GetParam()));
  s.runner.RunSeconds(0.6f);  // the start-up ends offline at 0.5 s: the title is up
  ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), GetParam()));
  const std::string screen = GetParam().substr(0, GetParam().find('.'));
  EXPECT_TRUE(UIManager::Instance->IsOpen(*ScreenIdOf(screen))) << UIManager::Instance->Peek();
}

INSTANTIATE_TEST_SUITE_P(Shots, ScreenShotSetUp, ::testing::ValuesIn(app::ShotScreens()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(ScreenShotSetUp, AFirstLaunchIsTakenPastTheLessonToItsScreen) {
  Scene s(true, false);
  s.runner.RunSeconds(0.6f);
  ASSERT_TRUE(GameManager::Instance->tutorialPlay);
  ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), "PauseUI"));
  EXPECT_EQ(UIManager::Instance->Peek(), "PauseUI");
  EXPECT_FALSE(GameManager::Instance->tutorialPlay);
  EXPECT_FALSE(GameManager::Instance->tutorial->activeSelf()) << "the lesson's overlay over the picture";
}

TEST(ScreenShotSetUp, UnknownNamesOpenNothing) {
  Scene s(true);
  s.runner.RunSeconds(0.6f);
  EXPECT_FALSE(app::OpenScreenForShot(s.runner.scene(), "NoSuchUI"));
  EXPECT_FALSE(app::OpenScreenForShot(s.runner.scene(), "PauseUI.nothing"));
}

}  // namespace
