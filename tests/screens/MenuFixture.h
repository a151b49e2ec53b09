/*
 * Builds a complete menu scene in SetUp, so that a test body starts with a booted runner and works
 * on the screens through public pointers. The fakes are handed over first, then the managers are
 * added, then the screens are created inactive and wired to those managers, and the runner boots
 * last. The fakes share the one `calls` list, so a test can check the order of requests across
 * different services, while sound effects have their own list in `sounds`. A derived fixture
 * extends the scene through AddScreens, which runs just before the boot.
 */
#pragma once
// A scene with the screen stack, the title, settings, login and item screens, the player data,
// settings, backend and ad managers, a fake game controller, and links that record what the
// screens ask of the screens and services that are not part of this scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "outreach/NotificationManager.h"
#include "fakes/FakeBackend.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/ExitUI.h"
#include "screens/IntroUI.h"
#include "screens/online/LoginUI.h"
#include "screens/MenuGameControl.h"
#include "screens/NumberTarget.h"
#include "screens/SettingUI.h"
#include "screens/TitleAccount.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/LanguageManager.h"
#include "services/SequenceManager.h"
#include "fakes/FakeHud.h"
#include "fakes/FakeScreenInit.h"
#include "fakes/FakeSounds.h"

namespace menu_test {

using Names = std::vector<std::string>;

// The notification service: what is cancelled.
struct RecordedNotifications : engine::LocalNotifications {
  // Not owned. It has to be set before the first Schedule or Cancel call, because those append
  // through it directly; SetUp points it at the fixture's list.
  Names* calls = nullptr;
  // Leaves no entry, so registering a channel does not show up in a list that a test compares.
  void RegisterChannel(const engine::NotificationChannel&) override {}
  void Schedule(const engine::Notification&, const std::string&) override { calls->push_back("notifications: schedule"); }
  void CancelAllScheduled() override { calls->push_back("notifications: cancel scheduled"); }
  void CancelAllDisplayed() override { calls->push_back("notifications: cancel displayed"); }
};

// Records the controller calls; item state as the tests set it.
struct FakeGame : MenuGameControl {
  Names* calls = nullptr;
  // Starts as TOURNAMENT, so a test that wants another mode has to set it, and a switch to another
  // mode can be seen here. SetMode adds nothing to `calls`.
  GameMode mode = GameMode::TOURNAMENT;
  bool itemUsing = false;
  bool blocksTouchable = true;
  void SetMode(GameMode m) override { mode = m; }
  void GameStart() override { calls->push_back("GameManager.GameStart"); }
  bool ItemUsing() const override { return itemUsing; }
  float Radius() const override { return 0.45f; }
  // Levels above 18 share the last picture: 10 gives "hex/10", while 18 and 25 both give "hex/18".
  std::string BlockSprite(int num) const override { return "hex/" + std::to_string(num < 18 ? num : 18); }
  std::vector<int> changedTo;  // every ChangeNumber asked, accepted or not
  bool refuseChange = false;
  // Notes the level before answering and never touches the target, so the target's own number
  // stays as it was even when the answer is true. Set `refuseChange` to make the answer false.
  bool ChangeNumber(NumberTarget&, int level) override {
    changedTo.push_back(level);
    return !refuseChange;
  }
  // Keeps just the latest value; a test that needs to see off and then on has to look in between.
  void SetBlocksTouchable(bool on) override { blocksTouchable = on; }
};

// Records the account's and records' operations; the avatar offer and the link as the tests set
// them.
struct FakeAccount : TitleAccount {
  Names* calls = nullptr;
  bool changeNick = false;
  bool linkOffered = false;
  bool canLink = false;
  void CheckWeekendReward() override { calls->push_back("GameDataManager.CheckWeekendReward"); }
  bool ChangeNick() const override { return changeNick; }
  // Works one way: nothing here turns the flag off again except a test writing `changeNick`
  // itself.
  void SetChangeNick() override { changeNick = true; }
  bool LinkOffered() const override { return linkOffered; }
  bool CanLinkGameServices() const override { return canLink; }
  void LinkGameServices() override { calls->push_back("BackendManager.LinkGameServices"); }
};

struct MenuFixture : ::testing::Test {
  engine::MemoryPreferenceStore prefs;
  FakeSounds soundService;
  FakeHud hud;
  engine::FakeBackend backend;
  RecordedNotifications notifications;
  // Declared after `prefs`, whose address it takes, so the store is built before the runner and
  // outlives it. Moving this member above `prefs` would break that order.
  std::unique_ptr<engine::HeadlessRunner> runner = std::make_unique<engine::HeadlessRunner>(&prefs);
  engine::GameObject* canvas = nullptr;
  UIManager* ui = nullptr;
  GameDataManager* data = nullptr;
  BackendManager* backendManager = nullptr;
  GameSettingManager* settings = nullptr;
  AdManager* ads = nullptr;
  SequenceManager* sequences = nullptr;
  TitleUI* title = nullptr;
  SettingUI* setting = nullptr;
  LoginUI* login = nullptr;
  FakeGame game;
  FakeAccount account;
  Names calls;   // account and controller calls, in order
  Names sounds;  // effects asked for

  engine::Scene& scene() { return runner->scene(); }

  // Whatever the components request during the boot and the first tick is already in `calls` when
  // this returns, so a test that compares the whole list should clear it first.
  void SetUp() override {
    engine::Log::SetQuiet(true);
    game.calls = &calls;
    // The three interfaces are provided before any component is added, so a component can look
    // them up at any point of its life, even while it is being added.
    scene().Provide<MenuGameControl>(game);
    soundService.effects = &sounds;
    soundService.calls = &calls;
    scene().Provide<Sounds>(soundService);
    hud.calls = &calls;
    scene().Provide<Hud>(hud);

    auto* managers = scene().CreateObject("Managers");
    data = managers->AddComponent<GameDataManager>();
    backendManager = managers->AddComponent<BackendManager>();
    // Set before the boot, so that startup code already meets the fake backend. The manager gets a
    // plain pointer; the fixture keeps the object.
    backendManager->backend = &backend;
    settings = managers->AddComponent<GameSettingManager>();
    ads = managers->AddComponent<AdManager>();
    sequences = managers->AddComponent<SequenceManager>();
    managers->AddComponent<LanguageManager>();
    notifications.calls = &calls;
    managers->AddComponent<NotificationManager>()->notifications = &notifications;

    canvas = scene().CreateObject("Canvas");
    ui = scene().CreateObject("UIManager")->AddComponent<UIManager>();
    ui->titleUI = Screen("TitleUI");
    title = ui->titleUI->AddComponent<TitleUI>();
    account.calls = &calls;
    // The braces dereference the manager pointers, so UIManager and the managers named here must
    // exist by now.
    title->Wire({*ui, *data, *backendManager, *sequences}, account);
    // First creates the child objects, which the Find calls below then look up by name. The
    // spelling has to agree in both places, so a new part needs an entry here as well as a Find.
    for (const char* part :
         {"RankObj", "BestScoreObj", "DailyPs", "LinkBtn", "Loading", "TournamentBtn", "CoinObj", "DailyBtn"})
      scene().CreateObject(part, ui->titleUI);
    title->rankObj = ui->titleUI->Find("RankObj");
    title->bestScoreObj = ui->titleUI->Find("BestScoreObj");
    title->dailyPs = ui->titleUI->Find("DailyPs");
    title->linkBtn = ui->titleUI->Find("LinkBtn");
    title->loading = ui->titleUI->Find("Loading");
    title->tournamentBtn = ui->titleUI->Find("TournamentBtn");
    title->coinObj = ui->titleUI->Find("CoinObj");
    title->dailyBtn = ui->titleUI->Find("DailyBtn");
    // Labels skip the lookup, because the helper creates the object and returns its text component
    // in one go.
    title->rankTxt = Label(ui->titleUI, "RankTxt");
    title->coinTxt = Label(ui->titleUI, "CoinTxt");
    title->bestScoreTxt = Label(ui->titleUI, "BestScoreTxt");

    ui->introUI = Screen("IntroUI");
    ui->introUI->AddComponent<IntroUI>();
    ui->settingUI = Screen("SettingUI");
    setting = ui->settingUI->AddComponent<SettingUI>();
    setting->Wire({*ui, *settings, *sequences});
    setting->pushBtn = Switch("PushBtn");
    setting->sfxBtn = Switch("SfxBtn");
    setting->bgmBtn = Switch("BgmBtn");
    setting->vibBtn = Switch("VibBtn");
    // The order within a set is on, on-down, off, off-down. Each string is unique across the four
    // switches, so a sprite read by a test tells both the switch and its state.
    setting->pushImg = {"push/on", "push/on-down", "push/off", "push/off-down"};
    setting->sfxImg = {"sfx/on", "sfx/on-down", "sfx/off", "sfx/off-down"};
    setting->bgmImg = {"bgm/on", "bgm/on-down", "bgm/off", "bgm/off-down"};
    setting->vibImg = {"vib/on", "vib/on-down", "vib/off", "vib/off-down"};
    ui->loginUI = Screen("LoginUI");
    login = ui->loginUI->AddComponent<LoginUI>();
    login->loadingPanel = scene().CreateObject("LoadingPanel", ui->loginUI);
    // Each entry pairs a UIManager field with the name of the object stored in it. The first entry
    // spells out std::pair because the element type is deduced from it; the others can then be
    // plain braces.
    for (auto [field, name] : {std::pair{&UIManager::recordUI, "RecordUI"}, {&UIManager::rankUI, "RankUI"},
                               {&UIManager::tournamentUI, "TournamentUI"}, {&UIManager::avatarUI, "AvatarUI"},
                               {&UIManager::helpUI, "HelpUI"}, {&UIManager::dailyUI, "DailyUI"},
                               {&UIManager::coinShopUI, "CoinShopUI"}, {&UIManager::gameUI, "GameUI"},
                               {&UIManager::continueUI, "ContinueUI"}, {&UIManager::exitUI, "ExitUI"}})
      ui->*field = Screen(name);
    // Reads the screen pointers as the list is built, so it has to come after the loop that fills
    // them. A separate label per screen lets a test tell which one was initialised.
    for (auto [screen, name] : {std::pair{ui->coinShopUI, "CoinShopUI.Init"}, {ui->recordUI, "RecordUI.Init"},
                                {ui->rankUI, "RankUI.Init"}, {ui->dailyUI, "DailyUI.Init"},
                                {ui->tournamentUI, "TournamentUI.Init"}, {ui->avatarUI, "AvatarUI.Init"}}) {
      auto* init = screen->AddComponent<FakeScreenInit>();
      init->calls = &calls;
      init->name = name;
    }
    ui->exitUI->AddComponent<ExitUI>()->Wire({*ui});
    ui->nativeAdUI0 = scene().CreateObject("NativeAd", canvas);

    // Runs when all the pointers above are set, so an override may use them, and before the boot,
    // so its components go through the same startup as the rest.
    AddScreens();
    runner->Boot();
    // Runs one frame, so that the components' first update is over before the test body begins.
    runner->Tick();
  }
  // More screens of a derived fixture, before the boot.
  virtual void AddScreens() {}

  // The object starts inactive, so a screen stays hidden until something activates it.
  engine::GameObject* Screen(const std::string& name) {
    engine::GameObject* o = scene().CreateObject(name, canvas);
    o->SetActive(false);
    return o;
  }
  engine::Text* Label(engine::GameObject* parent, const std::string& name) {
    return scene().CreateObject(name, parent)->AddComponent<engine::Text>();
  }
  // Parents the switch to the settings screen, so `ui->settingUI` must be assigned before the
  // first call.
  engine::GameObject* Switch(const std::string& name) {
    engine::GameObject* o = scene().CreateObject(name, ui->settingUI);
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>();
    return o;
  }
};

}  // namespace menu_test
