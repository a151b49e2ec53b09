// The screen table as the scene builds it: each screen is the object its id names, every button
// of the scene can be pressed by the handler it is bound to, and every screenshot set-up opens
// its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <cmath>
#include <string>

#include "app/AdView.h"
#include "app/App.h"
#include "app/Controls.h"
#include "app/screens/ScreenShots.h"
#include "app/screens/ScreenTable.h"
#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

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

  // Every pop-up's panel stays clear of the banner's strip along the bottom edge: the banner
  // lies over the screens and would hide the panel's foot.
  s.runner.RunSeconds(1);  // the panel's rise ends
  const engine::GameObject* top = UIManager::Instance->Screen(*ScreenIdOf(screen));
  const engine::GameObject* panel = top ? top->Find("Panel") : nullptr;
  if (!panel || !panel->activeInHierarchy()) return;
  const engine::RectTransform& t = panel->transform();
  const float foot = t.LocalToCanvas({0, -t.pivot().y * t.size().y}).y;
  const float strip = -s.runner.scene().screen().canvasSize().y / 2 + app::AdView::kBannerHeight;
  EXPECT_GE(foot, strip - 0.5f) << screen << "'s panel reaches under the banner";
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

namespace {

bool MenuBackgroundShown(ScreenId id) {
  const engine::GameObject* bg = UIManager::Instance->Screen(id)->Find("MenuBackground");
  return bg && bg->activeSelf();
}

// Pop-ups the title closes for lie over the title's likeness, not on the board of the last game;
// the same pop-up opened over a game shows the game dimmed behind it.
TEST(MenuBackground, ShowsOnlyWhenNoScreenLiesUnderThePopUp) {
  const struct {
    const char* shot;
    bool shown;
  } cases[] = {
      {"SettingUI", true}, {"ExitUI", true}, {"LoginUI", true}, {"RankUI", true}, {"DailyUI", true},
      {"DailyUI.done", true}, {"NoticeUI", true}, {"NoticeUI.text", true},
      {"RecordUI", false},  // from the HUD, over a game
      {"RankUI.hud", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    Scene s(true);
    s.runner.RunSeconds(0.6f);
    ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), c.shot));
    const std::string shot = c.shot;
    const ScreenId id = *ScreenIdOf(shot.substr(0, shot.find('.')));
    EXPECT_EQ(MenuBackgroundShown(id), c.shown);
    if (c.shown) {
      const engine::GameObject* logo = UIManager::Instance->Screen(id)->Find("MenuBackground")->Find("TitleLikeness");
      ASSERT_NE(logo, nullptr);
      EXPECT_TRUE(logo->Find("Logo") && logo->Find("Logo")->activeInHierarchy()) << "the dimmed title, not a bare backdrop";
    }
  }
}

// Every pop-up the title's own buttons open lies over the title, open or in likeness: never over
// the bare board.
TEST(MenuBackground, EveryPopUpFromTheTitleLiesOverTheTitle) {
  const struct {
    const char* what;
    void (TitleUI::*press)();
  } cases[] = {{"settings", &TitleUI::Setting}, {"records", &TitleUI::Record}, {"coins", &TitleUI::Coin},
               {"daily", &TitleUI::Daily},      {"ranking", &TitleUI::Rank},   {"tournament", &TitleUI::Tournament}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s(true);
    s.runner.RunSeconds(0.6f);
    app::shots::CloseWeekly(s.runner.scene());  // the first launch's weekly reward lies over the title
    ASSERT_TRUE(TitleUI::Instance && TitleUI::Instance->TitleUIActivate());
    ASSERT_EQ(UIManager::Instance->Peek(), UIManager::kTitleUI);
    (TitleUI::Instance->*c.press)();
    s.runner.RunSeconds(0.5f);
    UIManager* ui = UIManager::Instance;
    const engine::GameObject* top = ui->Screen(*ScreenIdOf(ui->Peek()));
    ASSERT_NE(top, nullptr);
    const engine::GameObject* bg = top->Find("MenuBackground");
    const bool overTitle = ui->IsOpen(ScreenId::Title) || (bg && bg->activeSelf());
    EXPECT_TRUE(overTitle) << ui->Peek() << " lies over the bare board";
  }
}

}  // namespace

namespace {

// The lobby's first visit stacks the avatar screen and the help over it: the player sees one
// pop-up at a time, the help first, then the avatar screen as the help closes.
TEST(FirstLobbyVisit, ShowsOnePopUpAtATime) {
  Scene s(true);
  s.runner.RunSeconds(0.6f);
  ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), "HelpUI"));
  s.runner.Tick(2);
  UIManager* ui = UIManager::Instance;
  ASSERT_EQ(ui->Peek(), UIManager::kHelpUI);
  ASSERT_TRUE(ui->IsOpen(ScreenId::Avatar)) << "the avatar screen stays open beneath";
  const engine::GameObject* avatar = ui->Screen(ScreenId::Avatar);
  EXPECT_FALSE(avatar->Find("Panel")->activeInHierarchy());
  EXPECT_FALSE(avatar->Find("Dim")->activeInHierarchy());
  ui->Close(ScreenId::Help);
  s.runner.Tick(2);
  EXPECT_EQ(ui->Peek(), UIManager::kAvatarUI);
  EXPECT_TRUE(avatar->Find("Panel")->activeInHierarchy());
  EXPECT_TRUE(avatar->Find("Dim")->activeInHierarchy());
}

}  // namespace

namespace {

// A board hanging below the warning line raises the warning a player must notice: the band
// pulses, the sparks rise and the music plays faster.
TEST(DeadLineWarning, IsRaisedAndMoves) {
  Scene s(true);
  s.runner.RunSeconds(0.6f);
  ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), "GameUI.warning"));
  s.runner.RunSeconds(0.5f);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm->warning);
  ASSERT_TRUE(gm->waringObj && gm->waringObj->activeInHierarchy());
  EXPECT_GT(gm->line1->particleCount(), 0);
  EXPECT_FLOAT_EQ(SoundManager::Instance->bgmSource->pitch, 1.5f);
  const auto* band = gm->waringObj->GetComponent<engine::Image>();
  const float before = band->color.a;
  s.runner.RunSeconds(0.3f);
  EXPECT_GT(std::abs(band->color.a - before), 0.05f) << "the band stands still";
}

}  // namespace

namespace {

// The contact sheets draw every entry of the screen table, and nothing the table lacks.
TEST(ContactSheets, ListEveryShotOfTheScreenTable) {
  std::ifstream in(VORREL_CONTACT_SHEETS);
  ASSERT_TRUE(in) << VORREL_CONTACT_SHEETS;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = text.find("screens=(");
  ASSERT_NE(from, std::string::npos);
  const size_t to = text.find(')', from);
  std::istringstream names(text.substr(from + 9, to - from - 9));
  std::set<std::string> listed;
  for (std::string name; names >> name;) listed.insert(name);
  const std::vector<std::string> shots = app::ShotScreens();
  EXPECT_EQ(listed, std::set<std::string>(shots.begin(), shots.end()));
}

}  // namespace

namespace {

// A "watch an ad" button pressed while no ad is ready says so for a moment, rather than doing
// nothing; the note goes by itself.
TEST(NoAdReady, AnAdButtonSaysSoAndTheNoteGoes) {
  Scene s(true);
  s.runner.RunSeconds(0.6f);
  ASSERT_TRUE(app::OpenScreenForShot(s.runner.scene(), "CoinShopUI"));
  const engine::GameObject* note = s.runner.scene().FindObject("AdNotReady");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->activeInHierarchy());
  const std::vector<engine::Button*> get = app::FindControls(s.runner.scene(), "CoinShopUI.PurchaseFreeCoin");
  ASSERT_EQ(get.size(), 1u);
  get.front()->Click();
  s.runner.Tick();
  EXPECT_TRUE(note->activeInHierarchy());
  s.runner.RunSeconds(3);
  EXPECT_FALSE(note->activeInHierarchy());
}

}  // namespace
