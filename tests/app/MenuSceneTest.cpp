// The menu screens as the scene builds them: touches reach the bound operations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ScreensScene.h"
#include "app/screens/ScreenTable.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "screens/ItemShopUI.h"
#include "fakes/FakeHud.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/LanguageManager.h"
#include "services/SequenceManager.h"
#include "services/SoundManager.h"

namespace {

using Names = std::vector<std::string>;

// SetUp builds a row of the screen table only when its id is in this set, so a test that opens or
// taps another screen has to add the id here first.
const std::set<ScreenId> kMenu = {ScreenId::Title,    ScreenId::Setting,  ScreenId::ItemInfo, ScreenId::NumberSelect,
                                  ScreenId::ItemShop, ScreenId::Login,    ScreenId::Intro};

// Each test gets its own scene, managers and preferences, so a changed setting or coin balance
// does not reach the next test.
struct MenuScene : ::testing::Test {
  FakeHud hud;  // the item shop closes back over the HUD, which this scene leaves out
  engine::HeadlessRunner runner;
  UIManager* ui = nullptr;

  // The managers exist before the screens are built, and the screens before they are wired to the
  // managers. Boot and one Tick come last, so a test body begins on a scene that has already run a
  // frame.
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Scene& scene = runner.scene();
    scene.Provide<Hud>(hud);
    auto* managers = scene.CreateObject("Managers");
    auto* data = managers->AddComponent<GameDataManager>();
    auto* settings = managers->AddComponent<GameSettingManager>();
    auto* sequences = managers->AddComponent<SequenceManager>();
    auto* backend = managers->AddComponent<BackendManager>();
    managers->AddComponent<AdManager>();
    managers->AddComponent<LanguageManager>();
    managers->AddComponent<SoundManager>();  // no sources: effects are only recorded
    auto* canvas = scene.CreateObject("Canvas");
    canvas->transform().StretchToParent();
    ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    // The menu screens of the table only, with the screen stack's Back actions.
    for (const app::ScreenEntry& entry : app::ScreenTable())
      if (entry.build && kMenu.count(entry.id)) ui->SetScreen(entry.id, entry.build(scene, canvas, *ui));
    app::BindScreenStack(*ui);
    app::WireScreens(*ui, *data, *backend, *settings, *sequences);
    runner.Boot();
    runner.Tick();
  }
  // The object `path` ("Name" or "Screen/Child/...") below the scene's roots.
  void Tap(const std::string& path) {
    // Without a slash, find gives npos and substr(0, npos) is the whole path, so a plain name is
    // looked up directly. "LoginUI/Panel/CloseBtn" is split into the object "LoginUI" and the path
    // "Panel/CloseBtn" below it.
    const size_t slash = path.find('/');
    engine::GameObject* target = runner.scene().FindObject(path.substr(0, slash));
    if (target && slash != std::string::npos) target = target->Find(path.substr(slash + 1));
    // A fatal assertion leaves only this function: the test is marked failed, but the caller goes
    // on with its next line.
    ASSERT_NE(target, nullptr) << path;
    runner.TapObject(*target);
  }
};

TEST_F(MenuScene, StartsUnderTheIntroCoverAndTouchesReachTheScreens) {
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI"}));
  UIExtension::DeactivateUI(ui->introUI);
  TitleUI::Instance->Init();
  EXPECT_FALSE(ui->titleUI->Find("TournamentBtn")->activeSelf());
  EXPECT_FALSE(ui->titleUI->Find("LinkBtn")->activeSelf());

  Tap("SettingBtn");
  // The settings replace the title in the list instead of lying over it; the Back press below has
  // to bring the title back.
  EXPECT_EQ(ui->uiList, (Names{"SettingUI"}));
  Tap("BgmBtn");
  EXPECT_FALSE(GameSettingManager::Instance->bgm);
  // The default of -1 tells a setting that was never stored from one stored as 0.
  EXPECT_EQ(runner.prefs().GetInt("bgm", -1), 0);
  runner.PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));

  // Offline without an account the ranking button opens the login screen; its close button
  // gives the title back.
  BackendManager::Instance->loginState = LoginStates::OffLine;
  Tap("RankBtn");
  EXPECT_EQ(ui->uiList, (Names{"LoginUI"}));
  Tap("LoginUI/Panel/CloseBtn");
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
}

TEST_F(MenuScene, ShopButtonsBuyTheirCount) {
  // The list is emptied by hand and both start screens are switched off, so the closing check for
  // an empty list speaks of the shop alone.
  ui->uiList.clear();
  UIExtension::DeactivateUI(ui->titleUI);
  UIExtension::DeactivateUI(ui->introUI);
  // The balance is exactly what the one tap costs: 700 before it, 0 after. The 3 in the button's
  // name is not the amount bought, which is 5.
  GameDataManager::Instance->gameData.coin.SetInt(700);
  UIExtension::ActivateUI(ui->itemShopUI);
  ItemShopUI::Instance->Init();
  Tap("ItemShopUI/Panel/Number/Buy3");
  EXPECT_EQ(GameDataManager::Instance->gameData.changer.GetInt(), 5);
  EXPECT_EQ(GameDataManager::Instance->gameData.coin.GetInt(), 0);
  runner.PressBack();
  EXPECT_TRUE(ui->uiList.empty());
}

}  // namespace
