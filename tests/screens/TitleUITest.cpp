// The title screen: its initialisation, the guard of the online buttons, the other buttons and
// the support mail.
#include <gtest/gtest.h>

#include "data/EncDec.h"
#include "online/BackendViews.h"

#include <functional>

#include "app/screens/ScreenTable.h"
#include "platform/OpenLink.h"
#include "data/DailyCount.h"
#include "screens/MenuFixture.h"

using menu_test::Names;

namespace {

// Tests the title screen by calling its button methods directly and comparing three records: the
// names on ui->uiList, the recorded calls and the recorded sounds. Whole lists are compared, so a
// wrong order or an extra entry fails as well as a missing one. SetUp leaves the title open,
// initialised and free for pop-ups, which TitleUIActivate() reports, with the records empty. A
// test that loops over cases has to bring the title back and empty the records itself before the
// next pass. The last test presses Back through the runner instead, after the screens' real
// actions are bound.
struct Title : menu_test::MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    // After the start-up: the cover closed, the title initialised.
    UIExtension::DeactivateUI(ui->introUI);
    title->Init();
    // Init records a call of its own (GameDataManager.CheckWeekendReward), so without this every
    // exact comparison of calls would start with one entry too many.
    calls.clear();
    sounds.clear();
    engine::OpenLink::Clear();
  }
  // The two fields together decide what the online buttons do: offline without an ID leads to the
  // login screen, offline with an ID still opens the ranking. Nothing here restores the online
  // state, so a test needing both runs its online part first.
  void GoOffline(bool haveID) {
    backendManager->loginState = LoginStates::OffLine;
    backendManager->haveID = haveID;
  }
  // Read from the scene's clock at each call, so the result moves along when a test changes the
  // time.
  int Today() { return DailyCount::Today(scene().clock()); }
};

// SetUp has already made the title free, so the first expectation shows that opening the cover
// alone takes that away. After the cover closes, Init runs again before the title counts as free.
TEST_F(Title, StartUpCoverKeepsTheTitleClosedForPopUps) {
  UIExtension::ActivateUI(ui->introUI);
  EXPECT_FALSE(title->TitleUIActivate());
  UIExtension::DeactivateUI(ui->introUI);
  title->Init();
  EXPECT_TRUE(title->TitleUIActivate());
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
}

TEST_F(Title, InitShowsRankCoinsAndHidesTheTournamentButtonLoadingAndLink) {
  // Switched on beforehand so that finding them off afterwards proves Init hid them, rather than
  // that they were never shown.
  title->tournamentBtn->SetActive(true);
  title->loading->SetActive(true);
  title->bestScoreObj->SetActive(true);
  backendManager->myRank = 23;
  data->gameData.coin.SetInt(1234);
  title->Init();
  EXPECT_FALSE(title->tournamentBtn->activeSelf());
  EXPECT_FALSE(title->loading->activeSelf());
  EXPECT_FALSE(title->bestScoreObj->activeSelf());
  EXPECT_FALSE(title->linkBtn->activeSelf());
  EXPECT_TRUE(title->rankObj->activeSelf());
  EXPECT_EQ(title->rankTxt->text, "23rd");
  EXPECT_EQ(title->coinTxt->text, "1234");
  EXPECT_EQ(calls, (Names{"GameDataManager.CheckWeekendReward"}));

  // A rank of -1 stands for no rank and shows as a dash, where 23 above became "23rd".
  backendManager->myRank = -1;
  title->Init();
  EXPECT_EQ(title->rankTxt->text, "-");
}

// The limit is three a day: a stored count of 2 still shows the marker, 3 hides it.
TEST_F(Title, DailyMarkerShowsWhileRewardsAreLeftAndComesBackAfterMidnight) {
  prefs.SetInt("day", Today());
  prefs.SetInt("dailycount", 2);
  title->Init();
  EXPECT_TRUE(title->dailyPs->activeSelf());
  prefs.SetInt("dailycount", 3);
  title->Init();
  EXPECT_FALSE(title->dailyPs->activeSelf());
  EXPECT_EQ(title->count, 3);

  // One day forward makes the stored day older than today, so Init sets the count to 0 and writes
  // both the new day and the 0 back to the preferences.
  runner->clock().SetUtc(runner->clock().UtcNow() + 86400);
  title->Init();
  EXPECT_TRUE(title->dailyPs->activeSelf());
  EXPECT_EQ(title->count, 0);
  EXPECT_EQ(prefs.GetInt("day"), Today());
  EXPECT_EQ(prefs.GetInt("dailycount", -1), 0);

  // A clock set back keeps the stored day and its count.
  prefs.SetInt("dailycount", 3);
  // The stored day now lies three days ahead of the clock. Only a later day resets the count, so
  // the 3 survives and title->day remains Today() + 3.
  runner->clock().SetUtc(runner->clock().UtcNow() - 3 * 86400);
  title->Init();
  EXPECT_EQ(title->count, 3);
  EXPECT_EQ(title->day, Today() + 3);
}

TEST_F(Title, OnlineButtonsOpenTheLoginScreenWhileOfflineWithoutAccount) {
  // Called through std::invoke: g++ 12 with -fsanitize=vptr loses `this` after `(member->*pmf)()`
  // in a member function, and the next use of the fixture crashes.
  for (auto press : {&TitleUI::Rank, &TitleUI::Tournament}) {
    GoOffline(false);
    // Turned on so that the panel being off after the press shows that the login screen was
    // initialised on opening.
    login->loadingPanel->SetActive(true);
    std::invoke(press, title);
    EXPECT_EQ(ui->uiList, (Names{"LoginUI"}));
    EXPECT_FALSE(login->loadingPanel->activeSelf());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(calls.empty());

    // The login screen closes again and gives the title back, free for pop-ups, not re-initialised.
    login->Exit();
    EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
    EXPECT_TRUE(title->TitleUIActivate());
    EXPECT_EQ(sounds, (Names{"Button Exit"}));
    // Closing the login screen made a sound, while the next button must again open it silently.
    sounds.clear();
  }
}

// The first pass relies on the fixture being online; the second goes offline but keeps the
// account, and the outcome must be identical.
TEST_F(Title, OnlineButtonsOpenTheirScreensOnlineOrWithAnAccount) {
  for (bool online : {true, false}) {
    if (!online) GoOffline(true);
    title->Rank();
    EXPECT_EQ(ui->uiList, (Names{"RankUI"}));
    EXPECT_EQ(calls, (Names{"RankUI.Init"}));
    EXPECT_EQ(sounds, (Names{"Button Click"}));
    UIExtension::DeactivateUI(ui->rankUI);
    UIExtension::ActivateUI(ui->titleUI);
    calls.clear();
    sounds.clear();
  }
}

// The first visit stacks three screens and sets changeNick; that flag is what reduces the second
// visit to the lobby alone.
TEST_F(Title, FirstTournamentVisitAlsoOffersTheAvatarAndHelpScreens) {
  title->Tournament();
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI", "AvatarUI", "HelpUI"}));
  EXPECT_EQ(calls, (Names{"TournamentUI.Init", "AvatarUI.Init"}));
  EXPECT_TRUE(account.changeNick);

  for (const char* name : {"HelpUI", "AvatarUI", "TournamentUI"}) ui->Pop(name);
  UIExtension::ActivateUI(ui->titleUI);
  calls.clear();
  title->Tournament();
  EXPECT_EQ(ui->uiList, (Names{"TournamentUI"}));
  EXPECT_EQ(calls, (Names{"TournamentUI.Init"}));
}

TEST_F(Title, PlayStartsANormalGame) {
  title->Play();
  EXPECT_FALSE(ui->titleUI->activeSelf());
  EXPECT_TRUE(ui->uiList.empty());
  EXPECT_EQ(game.mode, GameMode::NORMAL);
  EXPECT_EQ(calls, (Names{"GameManager.GameStart"}));
  EXPECT_EQ(sounds, (Names{"Button Play"}));
  EXPECT_FALSE(title->TitleUIActivate());
}

TEST_F(Title, ScreensOpenedFromTheTitle) {
  const struct {
    void (TitleUI::*press)();
    Names list;
    std::string init;
    // The coin shop opens over the title, which stays visible beneath it; the other two replace
    // it. In both cases the title is no longer free for pop-ups.
    bool titleStays;
  } cases[] = {
      {&TitleUI::Daily, {"DailyUI"}, "DailyUI.Init", false},
      {&TitleUI::Record, {"RecordUI"}, "RecordUI.Init", false},
      {&TitleUI::Coin, {"TitleUI", "CoinShopUI"}, "CoinShopUI.Init", true},
  };
  for (const auto& c : cases) {
    std::invoke(c.press, title);
    EXPECT_EQ(ui->uiList, c.list) << c.init;
    EXPECT_EQ(calls, Names{c.init});
    EXPECT_EQ(sounds, (Names{"Button Click"}));
    EXPECT_EQ(ui->titleUI->activeSelf(), c.titleStays);
    EXPECT_FALSE(title->TitleUIActivate());
    for (const auto& name : c.list) ui->Pop(name);
    // Pop takes only the names off the list, so the objects are switched off separately. Init then
    // frees the title again, and its recorded call is cleared with the rest.
    for (auto* screen : {ui->dailyUI, ui->recordUI, ui->coinShopUI}) screen->SetActive(false);
    UIExtension::ActivateUI(ui->titleUI);
    title->Init();
    calls.clear();
    sounds.clear();
  }
}

// A button never closes the title into a screen the scene does not hold (the daily bonus is
// not built yet): the title stays up as it was, and the daily button is not even shown.
TEST_F(Title, ButtonsOfScreensNotInTheSceneKeepTheTitle) {
  EXPECT_TRUE(title->dailyBtn->activeSelf()) << "shown while the daily screen is there";
  const struct {
    void (TitleUI::*press)();
    // A pointer to a data member lets one loop take away a different screen in each case.
    engine::GameObject* UIManager::*screen;
  } cases[] = {
      {&TitleUI::Daily, &UIManager::dailyUI},         {&TitleUI::Rank, &UIManager::rankUI},
      {&TitleUI::Tournament, &UIManager::tournamentUI}, {&TitleUI::Record, &UIManager::recordUI},
      {&TitleUI::Setting, &UIManager::settingUI},
  };
  for (const auto& c : cases) {
    engine::GameObject* const kept = ui->*c.screen;
    ui->*c.screen = nullptr;
    title->Init();
    calls.clear();
    // Cleared after Init, so the single log line expected below can only come from the press.
    engine::Log::Clear();
    std::invoke(c.press, title);
    EXPECT_EQ(ui->uiList, (Names{"TitleUI"})) << engine::Log::Lines().size();
    EXPECT_TRUE(ui->titleUI->activeSelf());
    EXPECT_TRUE(title->TitleUIActivate());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    if (c.screen == &UIManager::dailyUI) {
      EXPECT_FALSE(title->dailyBtn->activeSelf());
    }
    // Put back so that the next case lacks its own screen and no other.
    ui->*c.screen = kept;
  }
  title->Init();
  EXPECT_TRUE(title->dailyBtn->activeSelf());
}

TEST_F(Title, SettingsTakeTheNativeAdPanelAndReturnToAnInitialisedTitle) {
  title->Setting();
  EXPECT_EQ(ui->uiList, (Names{"SettingUI"}));
  EXPECT_EQ(ui->nativeAdUI0->parent(), ui->settingUI);
  EXPECT_EQ(ui->nativeAdUI0->transform().anchoredPosition(), (engine::Vec2{0, 148}));
  title->tournamentBtn->SetActive(true);
  setting->Exit();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_FALSE(title->tournamentBtn->activeSelf());  // Init ran
  EXPECT_TRUE(title->TitleUIActivate());
  EXPECT_EQ(sounds, (Names{"Button Click", "Button Exit"}));
}

TEST_F(Title, WaitingPushGiftIsOfferedWhenTheTitleBecomesFree) {
  // The notice screen as the backend manager opens it.
  struct Notice : BackendViews {
    // A local class cannot use the test's local variables, so the title and the record are handed
    // in as pointers.
    TitleUI* title = nullptr;
    Names* calls = nullptr;
    bool TitleActive() const override { return title->TitleUIActivate(); }
    void ShowPushNotice(const std::string& message, int coin) override {
      calls->push_back("notice " + message + " " + std::to_string(coin));
    }
  } notice;
  notice.title = title;
  notice.calls = &calls;
  scene().Provide<BackendViews>(notice);
  backendManager->endLogin = true;
  EncDec::SetString(BackendManager::kPushMessageKey, "Hello");
  EncDec::SetInt(BackendManager::kPushCoinKey, 300);
  title->Init();
  // The order counts: the weekend reward is checked before the notice is offered, and the notice
  // carries the stored text and coins, "Hello" and 300.
  EXPECT_EQ(calls, (Names{"GameDataManager.CheckWeekendReward", "notice Hello 300"}));

  // Not while the login screen is open over the start-up.
  calls.clear();
  ui->loginUI->SetActive(true);
  title->SetTitleUIActivate(false);
  title->Init();
  EXPECT_EQ(calls, (Names{"GameDataManager.CheckWeekendReward"}));
  EXPECT_FALSE(title->TitleUIActivate());
  // The notice object lives on this test's stack while the scene belongs to the fixture, so it is
  // withdrawn before it goes out of scope.
  scene().registry().Withdraw<BackendViews>(notice);
}

TEST_F(Title, LinkWithoutAnAccountLinkLeavesNoLoadingCoverBehind) {
  title->Link();
  EXPECT_FALSE(title->loading->activeSelf());
  account.canLink = true;
  title->Link();
  EXPECT_TRUE(title->loading->activeSelf());
  // Two presses but one entry: the press without canLink never reached the backend.
  EXPECT_EQ(calls, (Names{"BackendManager.LinkGameServices"}));
}

TEST_F(Title, SupportMailCarriesTheDeviceAndIdEscaped) {
  // The values hold characters with a meaning in a link: a bare "&" in the ID would end the body
  // field, and a bare "+" may be read as a space.
  scene().device().model = "ACME Phone+ 5";
  scene().device().operatingSystem = "Debian GNU/Linux 12 (bookworm)";
  backendManager->m_BackendId = "5F3A&B";
  title->CS();
  ASSERT_EQ(engine::OpenLink::Opened().size(), 1u);
  const std::string& link = engine::OpenLink::Opened()[0];
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(link.rfind("mailto:support@", 0), 0u) << link;
  EXPECT_NE(link.find("?subject=%5BVorrel2048%5D&body="), std::string::npos);
  EXPECT_NE(link.find("Device%20Model%20%3A%20ACME%20Phone%2B%205%0ADevice%20OS%20%3A%20Debian%20GNU%2FLinux"),
            std::string::npos);
  EXPECT_NE(link.find("ID%20%3A%205F3A%26B%0A"), std::string::npos);
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(sounds, (Names{"Button Click"}));
  EXPECT_EQ(TitleUI::EscapeURL("a b+c"), "a%20b%2Bc");
}

}  // namespace

namespace {

TEST_F(Title, BackKeyOnTheMenuScreens) {
  app::BindScreenStack(*ui);
  // While the loading cover is up Back is ignored, so the first press must leave the list as it
  // was.
  title->loading->SetActive(true);
  runner->PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));  // the login is still running

  title->loading->SetActive(false);
  runner->PressBack();
  EXPECT_EQ(ui->uiList, (Names{"ExitUI"}));

  // Staying brings the title back initialised.
  title->tournamentBtn->SetActive(true);
  // This Back lands on the quit question and means staying; the tournament button switched on
  // before it is hidden again only if Init ran.
  runner->PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_FALSE(title->tournamentBtn->activeSelf());

  title->Setting();
  runner->PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_TRUE(title->TitleUIActivate());

  backendManager->loginState = LoginStates::OffLine;
  title->Rank();
  runner->PressBack();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
}

}  // namespace
