// The screen stack: the list, opening and closing, and the Back key through the real input path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessRunner.h"
#include "screens/ExitUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "fakes/FakeScreenInit.h"
#include "fakes/FakeSounds.h"

using engine::GameObject;
using Names = std::vector<std::string>;

namespace {

// Tests the list of open screen names that UIManager keeps, and how Back picks its action from the
// last name on it. The screens are bare objects under one canvas, apart from a real ExitUI and a
// fake Init on the title. Most Back actions are recorders that append a name to calls and close
// nothing, so a test can read exactly which action ran. SetUp wires everything first and then
// boots, which opens the title and the intro. Some tests open screens through UIExtension, others
// write uiList directly, since Back goes by the names alone.
struct ScreenStack : ::testing::Test {
  void SetUp() override {
    engine::Scene& scene = runner.scene();
    canvas = scene.CreateObject("Canvas");
    ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    ui->titleUI = Screen("TitleUI");
    ui->introUI = Screen("IntroUI");
    ui->gameUI = Screen("GameUI");
    ui->pauseUI = Screen("PauseUI");
    ui->exitUI = Screen("ExitUI");
    exit = ui->exitUI->AddComponent<ExitUI>();
    exit->Wire({*ui});
    ui->nativeAdUI0 = scene.CreateObject("NativeAd", canvas);

    auto* titleInit = ui->titleUI->AddComponent<FakeScreenInit>();
    titleInit->calls = &calls;
    titleInit->name = "TitleUI.Init";
    sounds.calls = &calls;
    // Sounds and actions share one record, so the prefix tells them apart and their relative order
    // can be checked, as in "Sfx Button Exit" before "TitleUI.Init".
    sounds.prefix = "Sfx ";
    scene.Provide<Sounds>(sounds);
    ScreenOperations& ops = ui->operations;
    // These read the fixture's flags when they are called, so a test can change tutorial or
    // loading after the boot and the next press sees it.
    ops.tutorialPlay = [this] { return tutorial; };
    ops.titleLoading = [this] { return loading; };
    ops.setLauncherUiTouch = Record("Shooter.uiTouch");
    ops.gameUIPause = Record("GameUI.Pause");
    ui->SetBack(ScreenId::Pause, Record("PauseUI.Exit"));
    ui->SetBack(ScreenId::Revive, Record("ReviveUI.Exit"));
    ui->SetBack(ScreenId::Result, Record("ResultUI.Exit"));
    ui->SetBack(ScreenId::NumberSelect, Record("NumberSelectUI.Exit"));
    ui->SetBack(ScreenId::ItemInfo, Record("ItemInfoUI.Exit"));
    ui->SetBack(ScreenId::ItemShop, Record("ItemShopUI.Exit"));
    ui->SetBack(ScreenId::Setting, Record("SettingUI.Exit"));
    ui->SetBack(ScreenId::Record, Record("RecordUI.Exit"));
    ui->SetBack(ScreenId::CoinShop, Record("CoinShopUI.Exit"));
    ui->SetBack(ScreenId::Daily, Record("DailyUI.Exit"));
    // The daily bonus's follow-up screens have their own names on the list but end in actions of
    // DailyUI, so the recorded name differs from the screen's.
    ui->SetBack(ScreenId::DailyGet, Record("DailyUI.NextBtn"));
    ui->SetBack(ScreenId::OneMore, Record("DailyUI.NoBtn"));
    ui->SetBack(ScreenId::Rank, Record("RankUI.Exit"));
    ui->SetBack(ScreenId::Login, Record("LoginUI.Exit"));
    ui->SetBack(ScreenId::Avatar, Record("AvatarUI.ClickChange"));
    ui->SetBack(ScreenId::Help, Record("TournamentUI.HelpOk"));
    ui->SetBack(ScreenId::Tournament, Record("TournamentUI.Home"));
    ui->SetBack(ScreenId::TournamentResult, Record("TournamentResult.Ok"));
    ui->SetBack(ScreenId::Rate, Record("RateUI.Exit"));
    ui->SetBack(ScreenId::Notice, Record("NoticeUI.Exit"));
    // Comes last because the start-up opens the title and the intro, which must already be
    // assigned to the manager.
    runner.Boot();
    runner.Tick();
  }
  GameObject* Screen(const std::string& name) {
    GameObject* o = runner.scene().CreateObject(name, canvas);
    // Screens start switched off, so a later activeSelf() of true shows that something opened
    // them.
    o->SetActive(false);
    return o;
  }
  std::function<void()> Record(const std::string& call) {
    // The name is captured by copy because the parameter is gone by the time the action runs.
    return [this, call] { calls.push_back(call); };
  }

  // Declared before the runner and so destroyed after it: the scene inside the runner was given
  // this object by reference.
  FakeSounds sounds;
  engine::HeadlessRunner runner;
  GameObject* canvas = nullptr;
  UIManager* ui = nullptr;
  ExitUI* exit = nullptr;
  bool tutorial = false;
  bool loading = false;
  Names calls;
};

TEST_F(ScreenStack, StartOpensTitleThenIntro) {
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI"}));
  EXPECT_TRUE(ui->titleUI->activeSelf());
  EXPECT_TRUE(ui->introUI->activeSelf());
  EXPECT_EQ(UIManager::Instance, ui);
}

// Uses names without any screen behind them, since the list deals in strings only. An empty list
// peeks as "", and popping an unknown name changes nothing.
TEST_F(ScreenStack, ListKeepsOpeningOrderAndClosesByName) {
  ui->uiList.clear();
  EXPECT_EQ(ui->Peek(), "");
  ui->Push("A");
  ui->Push("B");
  ui->Push("C");
  ui->Push("A");  // already open: stays where it was
  EXPECT_EQ(ui->uiList, (Names{"A", "B", "C"}));
  ui->Pop("B");  // not the top: removed where it stands
  EXPECT_EQ(ui->uiList, (Names{"A", "C"}));
  ui->Pop("Z");
  EXPECT_EQ(ui->uiList, (Names{"A", "C"}));
  EXPECT_EQ(ui->Peek(), "C");
}

TEST_F(ScreenStack, ReopeningAScreenRaisesItButKeepsItsPlaceOnTheList) {
  UIExtension::ActivateUI(ui->gameUI);
  UIExtension::ActivateUI(ui->pauseUI);
  UIExtension::ActivateUI(ui->gameUI);
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI", "GameUI", "PauseUI"}));
  // Reopening moves the object to the last place among the canvas's children, yet PauseUI remains
  // last on the list and is still the one Back would act on.
  EXPECT_EQ(canvas->children().back(), ui->gameUI);

  // Closing a screen that was never opened through the list only switches it off.
  ui->exitUI->SetActive(true);
  UIExtension::DeactivateUI(ui->exitUI);
  EXPECT_FALSE(ui->exitUI->activeSelf());
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI", "GameUI", "PauseUI"}));

  UIExtension::DeactivateUI(ui->gameUI);
  EXPECT_FALSE(ui->gameUI->activeSelf());
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI", "PauseUI"}));
}

// Each row gives the name on top, whether the tutorial runs, and the exact calls expected. An
// empty list means Back is swallowed, as for GameUI during the tutorial or for a name with a
// trailing space.
TEST_F(ScreenStack, BackActsOnTheNameOnTop) {
  const struct {
    const char* top;
    bool tutorial;
    Names calls;
  } cases[] = {
      {"GameUI", false, {"Shooter.uiTouch", "GameUI.Pause"}},
      {"GameUI", true, {}},
      {"PauseUI", false, {"PauseUI.Exit"}},
      {"ReviveUI", false, {"ReviveUI.Exit"}},
      {"ResultUI", false, {"ResultUI.Exit"}},
      {"NumberSelectUI", false, {"NumberSelectUI.Exit"}},
      {"ItemInfoUI", false, {"ItemInfoUI.Exit"}},
      {"ItemShopUI", false, {"ItemShopUI.Exit"}},
      {"SettingUI", false, {"SettingUI.Exit"}},
      {"RecordUI", false, {"RecordUI.Exit"}},
      {"CoinShopUI", false, {"CoinShopUI.Exit"}},
      {"DailyUI", false, {"DailyUI.Exit"}},
      {"DailyGetUI", false, {"DailyUI.NextBtn"}},
      {"OneMoreUI", false, {"DailyUI.NoBtn"}},
      {"RankUI", false, {"RankUI.Exit"}},
      {"LoginUI", false, {"LoginUI.Exit"}},
      {"AvatarUI", false, {"AvatarUI.ClickChange"}},
      {"HelpUI", false, {"TournamentUI.HelpOk"}},
      {"TournamentUI", false, {"TournamentUI.Home"}},
      {"TournamentResult", false, {"TournamentResult.Ok"}},
      {"RateUI", false, {"RateUI.Exit"}},
      {"NoticeUI", false, {"NoticeUI.Exit"}},
      // Closed only by their own buttons.
      {"IntroUI", false, {}},
      {"BoostUI", false, {}},
      {"ContinueUI", false, {}},
      {"RewardUI", false, {}},
      {"WeeklyUI", false, {}},
      {"TournamentRewardUI", false, {}},
      // Names are compared exactly.
      {"pauseUI", false, {}},
      {"PauseUI ", false, {}},
  };
  for (const auto& c : cases) {
    // Written directly, with no screen opened, so the choice of action can depend only on the last
    // name.
    ui->uiList = {"TitleUI", c.top};
    tutorial = c.tutorial;
    calls.clear();
    runner.PressBack();
    EXPECT_EQ(calls, c.calls) << c.top << (c.tutorial ? " (tutorial)" : "");
    // The recorders close nothing, so a changed list would mean the Back handling itself had
    // removed a name.
    EXPECT_EQ(ui->uiList, (Names{"TitleUI", c.top})) << c.top;
  }
}

TEST_F(ScreenStack, BackWithAnEmptyListOrNoKeyDoesNothing) {
  ui->uiList.clear();
  runner.PressBack();
  EXPECT_TRUE(calls.empty());
  ui->uiList = {"PauseUI"};
  // Three frames pass without a key press: a screen with a Back action on top is not enough to
  // trigger it.
  runner.Tick(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ScreenStack, BackOnTitleAsksToQuitAndBackAgainStays) {
  // The intro lies over the title after the boot and has no Back action, so it has to go before
  // Back can reach the title.
  UIExtension::DeactivateUI(ui->introUI);

  loading = true;
  runner.PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_TRUE(ui->titleUI->activeSelf());

  loading = false;
  runner.PressBack();
  EXPECT_EQ(ui->uiList, (Names{"ExitUI"}));
  EXPECT_FALSE(ui->titleUI->activeSelf());
  EXPECT_TRUE(ui->exitUI->activeSelf());
  EXPECT_EQ(ui->nativeAdUI0->parent(), ui->exitUI);
  EXPECT_EQ(ui->nativeAdUI0->transform().anchoredPosition().x, 0);
  EXPECT_EQ(ui->nativeAdUI0->transform().anchoredPosition().y, 148);
  // Asking to quit makes no sound and does not initialise the title; both happen only on the way
  // back, in the order checked below.
  EXPECT_TRUE(calls.empty());

  runner.PressBack();
  EXPECT_EQ(calls, (Names{"Sfx Button Exit", "TitleUI.Init"}));
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_TRUE(ui->titleUI->activeSelf());
  EXPECT_FALSE(ui->exitUI->activeSelf());
  EXPECT_FALSE(runner.scene().quitRequested());

  // Exit() is the answer that leaves the game, unlike the Exit actions of other screens, which
  // Back runs; Back on this screen stays instead.
  exit->Exit();
  EXPECT_TRUE(runner.scene().quitRequested());
}

TEST_F(ScreenStack, TwoBackPressesActOnTwoTops) {
  UIExtension::ActivateUI(ui->gameUI);
  UIExtension::ActivateUI(ui->pauseUI);
  // Replaces the recorder from SetUp with one that also closes the screen. The second press then
  // finds GameUI on top and pauses the game; with the plain recorder both presses would hit
  // PauseUI.
  ui->SetBack(ScreenId::Pause, [this] {
    calls.push_back("PauseUI.Exit");
    UIExtension::DeactivateUI(ui->pauseUI);
  });
  runner.PressBack();
  runner.PressBack();
  EXPECT_EQ(calls, (Names{"PauseUI.Exit", "Shooter.uiTouch", "GameUI.Pause"}));
  EXPECT_EQ(ui->Peek(), "GameUI");
}

}  // namespace
