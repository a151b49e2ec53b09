// The leaderboard and the login screen in the whole scene: the rows the backend's views hand
// them, where each closes to, the buttons that open them, and the loading panel of a login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "fakes/FakeBackend.h"
#include "online/BackendManager.h"
#include "online/BackendViews.h"
#include "screens/online/LoginUI.h"
#include "screens/online/RankNode.h"
#include "screens/online/RankUI.h"
#include "screens/online/WholeSceneFixture.h"
#include "platform/GameObject.h"
#include "fakes/WeeklyCollected.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "screens/GameUI.h"
#include "screens/ResultUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

namespace {

using Names = std::vector<std::string>;
using Shown = RankUI::ShownRow;

class OnlineScreens : public WholeSceneFixture {
 protected:
  // The service holds every reply: a login stays running until the test reports its outcome.
  BackendViews* views = nullptr;
  RankUI* rank = nullptr;
  LoginUI* login = nullptr;
  TitleUI* title = nullptr;

  void SetUp() override {
    BootToTitle();
    views = &runner.scene().Get<BackendViews>();
    rank = RankUI::Instance;
    login = LoginUI::Instance;
    title = TitleUI::Instance;
    ASSERT_TRUE(rank && login && title);
    data->pfData.name = "Mina";
    data->gameData.bestScore.SetInt(4096);
  }
  void Online() {
    backend->loginState = LoginStates::OnLine;
    backend->haveID = true;
  }
  // A game waiting for a shot, the HUD up.
  void InGame() {
    ui->Close(ScreenId::Title);
    gm->SetMode(GameMode::NORMAL);
    gm->GameStart();
    ui->Close(ScreenId::Boost);
    gm->SetUpState(GameState::SHOOT);
    ui->uiList = {"GameUI"};
  }
};

TEST_F(OnlineScreens, LeaderboardRowsFillTheListAndExitHidesThemAll) {
  Online();
  title->Rank();
  ASSERT_EQ(ui->uiList, (Names{"RankUI"}));
  EXPECT_TRUE(rank->ShownRows().empty());
  EXPECT_TRUE(rank->emptyTxt->activeSelf());
  // The own row at once: the last rank text, the profile name, the local best score.
  EXPECT_EQ(rank->myRankTxt->text, "-");
  EXPECT_EQ(rank->myNickNameTxt->text, "Mina");
  EXPECT_EQ(rank->myScoreTxt->text, "4096");
  EXPECT_GE(rank->Rows().size(), 100u);

  views->MyRankText("12nd");
  views->LeaderboardRows({{"1st", "NovaStar", 655360}, {"2nd", "-", 1024}, {"3rd", "Mina", 4096}});
  EXPECT_EQ(rank->myRankTxt->text, "12nd");
  EXPECT_EQ(rank->ShownRows(), (std::vector<Shown>{{"1st", "NovaStar", "655360"}, {"2nd", "-", "1024"},
                                                    {"3rd", "Mina", "4096"}}));
  EXPECT_FALSE(rank->emptyTxt->activeSelf());
  EXPECT_FLOAT_EQ(rank->content->transform().sizeDelta().y, 3 * rank->rowHeight);  // scrolls to row 3 only
  // A row past the list's end is dropped; the others stay.
  rank->RankNodeSet("101st", "Late", 1, static_cast<int>(rank->Rows().size()));
  EXPECT_EQ(rank->ShownRows().size(), 3u);

  rank->Exit();
  for (const RankNode* row : rank->Rows()) EXPECT_FALSE(row->gameObject()->activeSelf());
  EXPECT_TRUE(rank->ShownRows().empty());
  EXPECT_FLOAT_EQ(rank->content->transform().sizeDelta().y, 0);
  // A reply that comes while the screen is closed fills rows the next opening shows.
  views->LeaderboardRows({{"1st", "NovaStar", 655360}});
  EXPECT_EQ(rank->ShownRows().size(), 1u);
}

TEST_F(OnlineScreens, AHundredRowsScrollUnderTheFingerAndReopenAtTheTop) {
  Online();
  title->Rank();
  std::vector<RankRow> rows;
  for (int i = 0; i < 100; ++i) rows.push_back({std::to_string(i + 1), "P" + std::to_string(i), 1000 - i});
  views->LeaderboardRows(rows);
  ASSERT_EQ(rank->ShownRows().size(), 100u);
  EXPECT_EQ(rank->ShownRows().back(), (Shown{"100", "P99", "901"}));
  rank->scroll->inertia = false;
  runner.PressCanvas({0, -100});
  for (int i = 1; i <= 10; ++i) runner.MoveCanvas({0, -100 + 30.0f * i});
  runner.ReleaseCanvas({0, 200});
  EXPECT_NEAR(rank->content->transform().anchoredPosition().y, 300, 1);
  EXPECT_EQ(ui->uiList, (Names{"RankUI"}));  // a drag presses no button
  rank->Exit();
  title->Rank();
  EXPECT_FLOAT_EQ(rank->scroll->verticalNormalizedPosition(), 1);
}

TEST_F(OnlineScreens, ExitGoesWhereTheScreenStackTopSays) {
  Online();
  // From the title: the title comes back, marked active, not re-initialised.
  title->Rank();
  EXPECT_EQ(Sounds(), (Names{"Button Click"}));
  rank->Exit();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_TRUE(title->TitleUIActivate());
  EXPECT_EQ(Sounds(), (Names{"Button Click", "Button Exit"}));

  // From the result screen: it stays on top.
  ui->Close(ScreenId::Title);
  ui->Open(ScreenId::Result);
  ResultUI::Instance->Rank();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI", "RankUI"}));
  rank->Exit();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI"}));
  ui->Close(ScreenId::Result);

  // From the HUD: the tap-to-continue overlay, then the tap gives the shot back.
  InGame();
  GameUI::Instance->Rank();
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "RankUI"}));
  rank->Exit();
  EXPECT_EQ(ui->uiList, (Names{"GameUI", "ContinueUI"}));
  GameUI::Instance->TapContinue();
  EXPECT_EQ(gm->State(), GameState::SHOOT);
}

TEST_F(OnlineScreens, ResultRankButtonWorksOnlyOnline) {
  ui->Close(ScreenId::Title);
  ui->Open(ScreenId::Result);
  backend->haveID = true;  // an account does not open it offline
  backend->loginState = LoginStates::OffLine;
  ResultUI::Instance->Rank();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI"}));
  EXPECT_TRUE(Sounds().empty());
  backend->loginState = LoginStates::OnLine;
  ResultUI::Instance->Rank();
  EXPECT_EQ(ui->uiList, (Names{"ResultUI", "RankUI"}));
}

TEST_F(OnlineScreens, TitleRankingOpensTheLoginScreenOnlyOfflineWithoutAccount) {
  const struct {
    LoginStates state;
    bool haveID;
    const char* opens;
  } cases[] = {{LoginStates::OffLine, false, "LoginUI"},
               {LoginStates::OffLine, true, "RankUI"},
               {LoginStates::OnLine, false, "RankUI"},
               {LoginStates::OnLine, true, "RankUI"}};
  for (const auto& c : cases) {
    backend->loginState = c.state;
    backend->haveID = c.haveID;
    login->loadingPanel->SetActive(true);
    title->Rank();
    EXPECT_EQ(ui->uiList, (Names{c.opens})) << c.opens << " " << c.haveID;
    if (std::string(c.opens) == "LoginUI") {
      EXPECT_FALSE(login->Loading());  // initialised
      EXPECT_TRUE(Sounds().empty());   // without a sound
      login->Exit();
    } else {
      EXPECT_EQ(rank->myNickNameTxt->text, "Mina");  // initialised
      rank->Exit();
    }
    EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
    Sounds().clear();
  }
}

TEST_F(OnlineScreens, HudRankingOnlyOnlineAndWhileWaitingForAShotPausedFirst) {
  const struct {
    LoginStates login;
    GameState state;
    bool opens;
    Names sounds;
  } cases[] = {
      {LoginStates::OnLine, GameState::SHOOT, true, {"Button Click"}},
      {LoginStates::OnLine, GameState::FIRSTSHOOT, true, {"Button Click"}},
      {LoginStates::OnLine, GameState::CHECK, false, {"Button Click"}},  // the click comes before the check
      {LoginStates::OnLine, GameState::ITEM, false, {"Button Click"}},
      {LoginStates::OffLine, GameState::SHOOT, false, {}},  // offline: nothing at all
  };
  InGame();
  backend->haveID = true;
  for (const auto& c : cases) {
    backend->loginState = c.login;
    gm->SetUpState(c.state, GameState::NONE);
    ui->uiList = {"GameUI"};
    Sounds().clear();
    GameUI::Instance->Rank();
    const std::string label = std::to_string(static_cast<int>(c.state));
    EXPECT_EQ(Sounds(), c.sounds) << label;
    if (c.opens) {
      EXPECT_EQ(ui->uiList, (Names{"GameUI", "RankUI"})) << label;
      EXPECT_EQ(gm->State(), GameState::PAUSE) << label;
      EXPECT_EQ(gm->PreviousState(), c.state) << label;
      EXPECT_EQ(rank->myScoreTxt->text, "4096") << label;  // initialised
      ui->Close(ScreenId::Rank);
    } else {
      EXPECT_EQ(ui->uiList, (Names{"GameUI"})) << label;
      EXPECT_EQ(gm->State(), c.state) << label;
    }
  }
}

TEST_F(OnlineScreens, LoginPanelFollowsTheOutcomeTheViewsReport) {
  title->Rank();  // offline without an account
  ASSERT_EQ(ui->uiList, (Names{"LoginUI"}));
  EXPECT_TRUE(views->LoginScreenShown());
  engine::GameObject* close = login->closeBtn = runner.scene().CreateObject("CloseBtn", ui->loginUI);
  login->Guest();
  EXPECT_TRUE(login->Loading());
  EXPECT_FALSE(close->activeSelf()) << "the close would look live while the sign-in runs";
  views->LoginFailed();
  EXPECT_FALSE(login->Loading());
  EXPECT_TRUE(close->activeSelf());
  EXPECT_EQ(ui->uiList, (Names{"LoginUI"}));  // the screen stays; the game plays offline
  // Without the platform's sign-in the manager may report the failure at once.
  login->GameServices();
  views->LoginFailed();
  EXPECT_FALSE(login->Loading());
  EXPECT_EQ(ui->uiList, (Names{"LoginUI"}));
  EXPECT_EQ(Sounds(), (Names{"Button Click", "Button Click"}));

  login->Guest();
  views->LoginSucceeded();
  EXPECT_FALSE(views->LoginScreenShown());
  EXPECT_EQ(ui->uiList, (Names{"TitleUI", "IntroUI"}));  // the cover stays up until the start-up ends
  views->StartUpEnded(true);
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  EXPECT_TRUE(title->linkBtn->activeSelf());
  EXPECT_TRUE(title->TitleUIActivate());

  // A failure or success reported while the login screen is closed changes no screen.
  views->LoginFailed();
  EXPECT_EQ(ui->uiList, (Names{"TitleUI"}));
  views->LinkEnded(true);
  EXPECT_FALSE(title->linkBtn->activeSelf());
}

TEST_F(OnlineScreens, OwnRankTextReachesEveryRankLabel) {
  InGame();
  views->MyRankText("3rd");
  EXPECT_EQ(title->rankTxt->text, "3rd");
  EXPECT_EQ(ResultUI::Instance->rankTxt->text, "3rd");
  EXPECT_EQ(rank->myRankTxt->text, "3rd");
  EXPECT_EQ(GameUI::Instance->rankTxt->text, "3rd");
}

}  // namespace
