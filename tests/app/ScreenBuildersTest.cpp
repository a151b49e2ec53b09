// Every screen the scene builds opens through UIExtension over a game, and a finger's tap on
// each of its controls reaches the handler the control is named after: the tap lands on that
// control (nothing covers it) and the handler's own effect follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Controls.h"
#include "app/screens/ScreenShots.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "fakes/WeeklyCollected.h"
#include "screens/rewards/DailyUI.h"
#include "screens/rewards/WeeklyDay.h"
#include "screens/rewards/WeeklyShowBox.h"
#include "screens/rewards/WeeklyUI.h"
#include "platform/HeadlessRunner.h"
#include "platform/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/SoundManager.h"
#include "services/TmpLocalization.h"

namespace {

// The item buttons open the item panel (ITEM) or, with none left, the item shop (PAUSE).
bool ItemOpened() {
  // Both states count as success, so the row does not depend on how many items the game starts
  // with.
  const GameState state = GameManager::Instance->State();
  return state == GameState::ITEM || state == GameState::PAUSE;
}


// What an effect may look at after the tap. The coins are compared with the balance just before
// the tap, so a row states a difference and not a total.
struct Env {
  engine::HeadlessRunner& runner;
  int coinsBefore;
  int Coins() const { return GameDataManager::Instance->gameData.coin.GetInt(); }
  std::string Top() const { return UIManager::Instance->Peek(); }
  // Looks through the sounds that were asked for, not at what is audible. The test empties that
  // list right before the tap, so a sound found here was asked for by the tap or by what followed
  // it.
  bool Played(const std::string& sound) const {
    const auto& s = SoundManager::Instance->asked;
    return std::find(s.begin(), s.end(), sound) != s.end();
  }
  // The share sheet was opened once, with the game's text share.
  static bool SharedText() {
    // The pointer-like value is tested before it is read. rfind with position 0 can match only at
    // the start, so it works as a "begins with" test. The count must be exactly 1, so a tap that
    // opens the sheet twice fails too.
    const auto& last = engine::ShareSheet::Last();
    return engine::ShareSheet::OpenCount() == 1 && last && last->subject == "Vorrel 2048" &&
           last->text.rfind("Merge the same numbers", 0) == 0 && last->file.empty();
  }
};

// One row of the table: a screen, a control on it and what the tap must bring about. The screen is
// a name for the opener and can carry a variant, as "RewardUI.collect" does.
struct Case {
  const char* screen;   // opened as the game opens it (app::OpenScreenForShot)
  const char* handler;  // the control's handler
  std::function<bool(const Env&)> effect;
};

// The table is a static inside a function because the suite's registration below asks for its size
// while the program's globals are still being set up; it is built on that first call. A row's
// index is part of its test's name, so a row put in the middle renames the tests after it.
const std::vector<Case>& Cases() {
  using E = const Env&;
  static const std::vector<Case> cases = {
      {"GameUI", "GameUI.Pause", [](E e) { return e.Top() == UIManager::kPauseUI; }},
      {"GameUI", "GameUI.Record", [](E e) { return e.Top() == UIManager::kRecordUI; }},
      // Without a leaderboard or item screens in the scene these leave the game as it is.
      {"GameUI", "GameUI.Rank", [](E e) { return GameManager::Instance->State() == GameState::SHOOT; }},
      {"GameUI", "GameUI.Coin", [](E e) { return e.Top() == UIManager::kCoinShopUI; }},
      {"GameUI", "GameUI.Hammer", [](E e) { return ItemOpened(); }},
      {"GameUI", "GameUI.Number", [](E e) { return ItemOpened(); }},
      {"GameUI", "GameUI.NextBlockCoin", [](E e) { return e.Coins() == e.coinsBefore - 100; }},
      {"GameUI", "GameUI.NextBlockAd", [](E e) { return GameManager::Instance->NextBlock(); }},
      {"ContinueUI", "GameUI.TapContinue", [](E e) { return GameManager::Instance->State() == GameState::SHOOT; }},
      {"PauseUI", "PauseUI.Sfx", [](E e) { return !GameSettingManager::Instance->sfx; }},
      {"PauseUI", "PauseUI.Bgm", [](E e) { return !GameSettingManager::Instance->bgm; }},
      {"PauseUI", "PauseUI.Vib", [](E e) { return !GameSettingManager::Instance->vib; }},
      {"PauseUI", "PauseUI.Replay", [](E e) { return e.Played("Button Play"); }},
      {"PauseUI", "PauseUI.Home", [](E e) { return e.Top() == UIManager::kTitleUI; }},
      {"PauseUI", "PauseUI.Exit", [](E e) { return e.Top() != UIManager::kPauseUI && e.Played("Button Exit"); }},
      {"ReviveUI", "ReviveUI.CoinRevive", [](E e) { return e.Coins() == e.coinsBefore - 100; }},
      {"ReviveUI", "ReviveUI.AdRevive", [](E e) { return e.Played("Revive"); }},
      {"ReviveUI", "ReviveUI.Exit", [](E e) { return e.Top() == UIManager::kResultUI; }},
      {"ResultUI", "ResultUI.Adbtn", [](E e) { return e.Coins() == e.coinsBefore + 100; }},
      {"ResultUI", "ResultUI.ShareBtn", [](E) { return Env::SharedText(); }},
      {"ResultUI", "ResultUI.Record", [](E e) { return e.Top() == UIManager::kRecordUI; }},
      {"ResultUI", "ResultUI.Replay", [](E e) { return e.Played("Button Play"); }},
      {"ResultUI", "ResultUI.Exit", [](E e) { return e.Top() == UIManager::kTitleUI; }},
      {"RewardUI", "RewardUI.FreeBtn", [](E e) { return e.Coins() == e.coinsBefore + 20; }},
      {"RewardUI", "RewardUI.AdBtn", [](E e) { return e.Coins() == e.coinsBefore + 150; }},
      {"RewardUI.collect", "RewardUI.FreeBtn", [](E e) { return e.Coins() == e.coinsBefore + 10; }},
      {"BoostUI", "BoostUI.Coin", [](E e) { return e.Coins() == e.coinsBefore - 100; }},
      {"BoostUI", "BoostUI.Ad", [](E e) { return GameManager::Instance->NextBlock(); }},
      {"BoostUI", "BoostUI.Play", [](E e) { return GameManager::Instance->State() == GameState::FIRSTSHOOT; }},
      // The taken offer leaves what came in and when the next offer comes, never an empty panel.
      {"CoinShopUI", "CoinShopUI.PurchaseFreeCoin",
       [](E e) {
         // The instance is looked up when the effect runs, not when the table is built, because
         // each case makes its own scene.
         const CoinShopUI* shop = CoinShopUI::Instance;
         return e.Coins() == e.coinsBefore + 100 && !shop->coinFree->activeInHierarchy() &&
                shop->coinCollected->activeInHierarchy();
       }},
      {"CoinShopUI", "CoinShopUI.Exit", [](E e) { return e.Top() == "ContinueUI"; }},  // opened from the HUD
      {"RecordUI", "RecordUI.ShareBtn", [](E) { return Env::SharedText(); }},
      {"RecordUI", "RecordUI.Exit", [](E e) { return e.Top() != UIManager::kRecordUI && e.Played("Button Exit"); }},
      {"RateUI", "RateUI.Rate", [](E e) { return e.Top() == UIManager::kResultUI; }},
      {"RateUI", "RateUI.Exit", [](E e) { return e.Top() == UIManager::kResultUI; }},
      {"ExitUI", "ExitUI.Stay", [](E e) { return e.Top() == UIManager::kTitleUI; }},
      {"ExitUI", "ExitUI.Exit", [](E e) { return e.runner.scene().quitRequested(); }},
  };
  return cases;
}

// The parameter is an index into Cases(), which the test body and the name generator both look up.
class ScreenBuildersTest : public ::testing::TestWithParam<size_t> {};

// Each case plays one tap on a fresh scene and checks it in two steps. The click count shows that
// the touch landed on the control, and the effect shows that the control is bound to the right
// handler. A failure in the first points to layout, in the second to wiring.
TEST_P(ScreenBuildersTest, TapReachesTheHandler) {
  const Case& c = Cases()[GetParam()];
  SCOPED_TRACE(std::string(c.screen) + " " + c.handler);
  engine::HeadlessRunner runner;
  runner.prefs().SetString("tutorial", "True");  // past the first game's lesson
  StoreWeeklyCollected(runner.prefs(), runner.clock());
  app::AppOptions options;
  options.seed = 5;
  app::BuildScene(runner.scene(), options);
  runner.Boot();
  runner.RunSeconds(0.6f);  // the start-up ends offline at 0.5 s: the title is up
  // Rows that go through a rewarded ad, such as "GameUI.NextBlockAd" and "ReviveUI.AdRevive", need
  // one to be ready.
  AdManager::Instance->SetRewardedAvailable(true);
  // Enough for the rows that spend 100 coins, which go from 500 to 400. It is set before the
  // screen opens, so the screen opens with this balance.
  GameDataManager::Instance->gameData.coin.SetInt(500);
  ASSERT_TRUE(app::OpenScreenForShot(runner.scene(), c.screen));
  runner.RunSeconds(0.5f);  // pop-ins and the best-score count-up settle
  // "RewardUI.collect" is the reward screen in another state, so its suffix is dropped for the
  // comparison. One side has to be a std::string, since == on two C strings would compare
  // addresses.
  const std::string shown = c.screen == std::string("RewardUI.collect") ? "RewardUI" : c.screen;
  // For these three the top of the screen stack is not compared; finding their control below is
  // the first check they get.
  if (shown != "GameUI" && shown != "ContinueUI" && shown != "RewardUI") {
    ASSERT_EQ(UIManager::Instance->Peek(), shown);
  }

  // There must be exactly one match. None means the builder did not make the control, and two
  // would leave open which one the tap is meant for. The assertion is fatal because front() on an
  // empty vector is undefined.
  const std::vector<engine::Button*> controls = app::FindControls(runner.scene(), c.handler);
  ASSERT_EQ(controls.size(), 1u);
  engine::Button* control = controls.front();
  ASSERT_TRUE(control->IsInteractable());
  int clicks = 0;
  // This listener is added beside the control's own handler, so counting does not change what the
  // tap does.
  control->onClick.AddListener([&clicks] { ++clicks; });
  // Cleared only now, after the screen has opened, so sounds from the opening do not count as the
  // tap's. The share sheet's record is static and would otherwise still hold the previous case's
  // share when the cases run in one process.
  SoundManager::Instance->asked.clear();
  engine::ShareSheet::Clear();
  // The balance is read again and not taken as 500, so anything the opening changed stays out of
  // the difference.
  const Env env{runner, GameDataManager::Instance->gameData.coin.GetInt()};
  // The tap goes through the touch input at the control's place on the screen, so another object
  // lying over it would take the touch and leave the count at 0.
  runner.TapObject(*control->gameObject());
  EXPECT_EQ(clicks, 1) << "the tap did not land on the control";
  runner.RunSeconds(1.2f);  // claimed coins land, flights end
  // A row may leave its effect empty and check only the click; calling an empty std::function
  // would throw.
  if (c.effect) {
    EXPECT_TRUE(c.effect(env));
  }
}

// The leaderboard opens only online: offline the result's Ranking button must not look live
// and do nothing, so it is drawn faded, says so, and takes no touch; once online it is live.
TEST(ScreenBuilders, TheResultsRankingLooksUnavailableOffline) {
  // The screen stays open while the login state changes under it, so this also covers the switch
  // from the faded look to the live one, not just how the button looks when first shown.
  engine::HeadlessRunner runner;
  runner.prefs().SetString("tutorial", "True");
  StoreWeeklyCollected(runner.prefs(), runner.clock());
  app::BuildScene(runner.scene(), app::AppOptions{});
  runner.Boot();
  runner.RunSeconds(0.6f);  // the start-up ends offline (no account)
  ASSERT_TRUE(app::OpenScreenForShot(runner.scene(), "ResultUI"));
  runner.RunSeconds(0.5f);
  const std::vector<engine::Button*> controls = app::FindControls(runner.scene(), "ResultUI.Rank");
  ASSERT_EQ(controls.size(), 1u);
  engine::Button* rank = controls.front();
  // The result screen keeps a reference to the caption, and its text is read through the component
  // on the same object.
  const engine::Text* caption = ResultUI::Instance->rankCaption->gameObject()->GetComponent<engine::Text>();
  const struct {
    LoginStates state;
    bool live;
    const char* caption;
  } cases[] = {{LoginStates::OffLine, false, "Offline"}, {LoginStates::OnLine, true, "Ranking"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // The state is written straight into the manager, with no login and no server. The two frames
    // after it give the open screen the time to follow.
    BackendManager::Instance->loginState = c.state;
    runner.Tick(2);
    EXPECT_EQ(rank->IsInteractable(), c.live);
    // Both sides are booleans: offline the alpha must be below 0.5, online it must be 0.5 or more.
    EXPECT_EQ(rank->gameObject()->GetComponent<engine::Image>()->color.a < 0.5f, !c.live) << "drawn as it behaves";
    EXPECT_EQ(caption->text, c.caption);
  }
  // The online state was only written in by this test, so it is taken back before the scene is
  // destroyed.
  BackendManager::Instance->loginState = LoginStates::OffLine;
}

// The range is half open, from 0 to the last index, so a new row in the table becomes a test
// without a change here.
INSTANTIATE_TEST_SUITE_P(Controls, ScreenBuildersTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           // Test names may hold only letters, digits and underscores, so the dot
                           // is replaced. Row 0 becomes "Ga_GameUI_Pause_0". The index at the end
                           // keeps names unique: the free button of the reward screen appears
                           // twice, as "Re_RewardUI_FreeBtn_23" and "Re_RewardUI_FreeBtn_25".
                           std::string name = Cases()[param.param].handler;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return std::string(Cases()[param.param].screen).substr(0, 2) + "_" + name + "_" +
                                  std::to_string(param.param);
                         });

}  // namespace

namespace {

// The screens skip a step whose reference is missing, so a reference the builder forgot would
// only show as a label that never changes: every one must be set.
TEST(ScreenBuilders, EveryReferenceIsSet) {
  // Checks the references of each screen by hand-written lists, so a new reference is covered only
  // after it has been added to its list.
  engine::HeadlessRunner runner;
  app::AppOptions options;
  // The references are set when the scene is built, so no game has to be started to check them.
  options.startGame = false;
  app::BuildScene(runner.scene(), options);
  runner.Boot();
  const GameUI* g = GameUI::Instance;
  ASSERT_NE(g, nullptr);
  // Pointers of many types share one list as const void*. A failure reports only the position,
  // counted from 0, so the order here is the key to the message: "GameUI reference 3" is coinTxt.
  const std::vector<const void*> hud = {
      g->rankTxt, g->scoreTxt, g->bestScoreTxt, g->coinTxt, g->HammerTxt, g->NumberTxt, g->roundTmp, g->minuteTxt,
      g->secondTxt, g->millisecondTxt, g->timeSlider, g->countDownObj, g->countDownImg, g->countTxt, g->nextBlockAd,
      g->nextBlockCoin, g->nextBlockHide, g->nextBlock, g->nextBlockAnimObject, g->nextBlockAnimRectTran, g->rankObj,
      g->bestScoreRectTran, g->coinRectTran, g->nextRectTran, g->nextPRectTran, g->timerGroup};
  // These checks are not fatal, so one run reports all the missing references together.
  for (size_t i = 0; i < hud.size(); ++i) EXPECT_NE(hud[i], nullptr) << "GameUI reference " << i;

  const PauseUI* p = PauseUI::Instance;
  const ReviveUI* v = ReviveUI::Instance;
  const ResultUI* r = ResultUI::Instance;
  const RewardUI* w = RewardUI::Instance;
  const BoostUI* b = BoostUI::Instance;
  const CoinShopUI* c = CoinShopUI::Instance;
  const RecordUI* d = RecordUI::Instance;
  // Fatal, because the list below reads members through all seven pointers.
  ASSERT_TRUE(p && v && r && w && b && c && d);
  std::vector<const void*> screens = {
      p->Lock, p->sfxBtn, p->bgmBtn, p->vibBtn, p->homeBtn,
      v->coinTxt, v->currentScoreTxt, v->bestScoreTxt, v->reviveCoinTxt, v->adBtn,
      r->coinTxt, r->rankTxt, r->bestScoreTxt, r->scoreTxt, r->adBtn, r->adIcon, r->adChoiceIcon, r->adHeadLine,
      r->adBody, r->buttonTxt, r->rankObj, r->scoreParent,
      w->bestScore, w->crownRectTran, w->bestScoreTxt, w->collectNumber, w->hexagonImg, w->hexagonRectTran,
      w->hexagonTxtTmp, w->ps2, w->coinButton[0], w->coinButton[1], w->coinText[0], w->coinText[1], w->coinTran[0],
      w->coinTran[1], w->coinArrivePoint, w->moveCoin,
      b->panel, b->coin, b->ad, b->check, b->checkRectTran,
      c->coinTxt, c->coinFree, c->coinCollected, c->scrollTrns,
      d->coinTxt, d->rankTxt, d->bestScoreTxt, d->playTxt, d->rankObj, d->popupRectTran};
  // Appended after the fixed entries, so their positions in a failure message follow the last one
  // written above.
  for (const engine::Text* t : d->collectionTxt) screens.push_back(t);
  for (size_t i = 0; i < screens.size(); ++i) EXPECT_NE(screens[i], nullptr) << "screen reference " << i;
  // Sprites are held as names, so a forgotten one shows as an empty string and not as a null
  // pointer. The loop goes over pointers to the lists, which avoids copying them.
  for (const auto* sprites : {&p->sfxImg, &p->bgmImg, &p->vibImg, &p->homeSprite})
    for (const std::string& sprite : *sprites) EXPECT_FALSE(sprite.empty());

  const DailyUI* y = DailyUI::Instance;
  const WeeklyUI* k = WeeklyUI::Instance;
  // The order matters: the weekly screen is known to exist before its box is read through it.
  ASSERT_TRUE(y && k && k->weeklyShowBox);
  const WeeklyShowBox* box = k->weeklyShowBox;
  // The box's own button is optional: the screen's collect button does its work.
  std::vector<const void*> rewards = {
      y->hammerTxt, y->numberTxt, y->coinTxt, y->slider, y->adBtn, y->timer, y->hour, y->minute, y->second,
      y->rewardImgRectTran, y->rewardImg, y->rewardTxt, y->countTmp, y->stepDone[0], y->stepDone[1], y->stepDone[2],
      k->openBtn, k->closeBtn, k->hammerTxt, k->changerTxt, k->coinTxt, k->weeklyItem, k->trIconProduct0,
      k->trIconProduct1, k->trIconProduct2, box->closedBox, box->openBox, box->weeklyItem};
  // Each day adds five entries after the 28 fixed ones. The first day has positions 28 to 32 and
  // the second starts at 33, so "rewards reference 35" is the second day's item.
  for (const WeeklyDay* day : k->weeklyDays) {
    ASSERT_NE(day, nullptr);
    // The casts give the braced list one common element type, which the loop needs because the
    // members are pointers to different types.
    for (const void* part : {static_cast<const void*>(day->m_txt), static_cast<const void*>(day->m_img),
                             static_cast<const void*>(day->item), static_cast<const void*>(day->box),
                             static_cast<const void*>(day->weeklyItem)})
      rewards.push_back(part);
  }
  for (size_t i = 0; i < rewards.size(); ++i) EXPECT_NE(rewards[i], nullptr) << "rewards reference " << i;
  for (const auto* sprites : {&y->rewardSprites, &k->itemSprites, &box->closeSprite, &box->openSprite})
    for (const std::string& sprite : *sprites) EXPECT_FALSE(sprite.empty());
}

}  // namespace
