/*
 * Holds one table that says, for each screen, how it is built, what Back does on it and which
 * set-ups picture it. BuildScreens walks the table to create or find the screens and register them
 * with the UIManager, then BindScreenStack walks it again to attach the Back actions, the
 * backgrounds and the callbacks the UIManager asks about the title and the game. The two passes
 * must keep that order, because a pop-up's Back can belong to a component on another screen. The
 * screenshot code reads the same table for its names and set-ups.
 */
#include "app/screens/ScreenTable.h"

#include "app/screens/CoveredBy.h"
#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenShots.h"
#include "board/GameManager.h"
#include "board/Shooter.h"
#include "screens/online/LoginUI.h"
#include "screens/online/AvatarUI.h"
#include "screens/online/RankUI.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentUI.h"
#include "screens/outreach/NoticeUI.h"
#include "screens/outreach/RateUI.h"
#include "screens/rewards/DailyUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/NumberSelectUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"

namespace app {
namespace {

// Back runs `Handler` of the component T on the built screen `owner`: the screen itself, or the
// one its pop-up belongs to. A scene whose `owner` is a stand-in without T gets no Back for it.
template <class T, void (T::*Handler)(), ScreenId owner>
UIManager::BackAction Back(const UIManager& ui) {
  // Looked up when BindScreenStack calls this, not when the table is made, since the component
  // exists only once its screen is built. The handler and the owner are template arguments, so
  // each instance is a plain function that fits a table entry.
  T* part = kit::FindPartOf<T>(ui.Screen(owner));
  return part ? kit::On(*part, Handler) : UIManager::BackAction();
}
// The short form for screens whose Back is their own Exit method; pop-ups run by another screen's
// component use Back with that owner instead.
template <class Screen, ScreenId id>
UIManager::BackAction Exit(const UIManager& ui) {
  return Back<Screen, &Screen::Exit, id>(ui);
}

// Presses a title handler and judges the outcome by the top of the stack, so a press that led to a
// different screen counts as a failure.
bool FromTitle(engine::Scene& scene, void (TitleUI::*press)(), ScreenId id) {
  (scene.Get<TitleUI>().*press)();
  return shots::OnTop(scene, id);
}

// The order of the entries matters: screens are built and registered in it, and ShotScreens lists
// the names in it. A new screen needs an entry here to be built, to get a Back and to be pictured.
std::vector<ScreenEntry> MakeTable() {
  using namespace shots;
  // Each entry gives the id, the builder, the Back factory and the set-ups. A null builder means
  // the object is already in the scene and is found by name; a null Back factory leaves that
  // screen without a Back of its own. The first set-up has an empty variant and so carries the
  // bare screen name. A third value of true keeps the lesson running for that set-up. Lambdas wrap
  // the steps that take more than the scene, as in Daily(s, 3), which takes three rewards for
  // "done".
  return {
      {ScreenId::Title,
       BuildTitleUI,
       nullptr,
       {{"", [](engine::Scene&) { return true; }},
        {"native", [](engine::Scene& s) { return NativeAd(s, ScreenId::Title); }}}},
      {ScreenId::Setting,
       BuildSettingUI,
       Exit<SettingUI, ScreenId::Setting>,
       {{"", [](engine::Scene& s) { return FromTitle(s, &TitleUI::Setting, ScreenId::Setting); }},
        {"native", [](engine::Scene& s) { return NativeAd(s, ScreenId::Setting); }}}},
      {ScreenId::ItemInfo, BuildItemInfoUI, Exit<ItemInfoUI, ScreenId::ItemInfo>, {{"", ItemInfo}}},
      {ScreenId::NumberSelect, BuildNumberSelectUI, Exit<NumberSelectUI, ScreenId::NumberSelect>, {{"", NumberSelect}}},
      {ScreenId::ItemShop, BuildItemShopUI, Exit<ItemShopUI, ScreenId::ItemShop>, {{"", ItemShop}}},
      // Offline without an account the ranking button offers the login.
      {ScreenId::Login,
       BuildLoginUI,
       Exit<LoginUI, ScreenId::Login>,
       {{"", [](engine::Scene& s) { return Login(s, false); }},
        {"loading", [](engine::Scene& s) { return Login(s, true); }}}},
      // The cover lies over everything while the app logs in.
      {ScreenId::Intro, BuildIntroUI, nullptr, {{"", [](engine::Scene& s) { return Open(s, ScreenId::Intro); }}}},
      // The HUD is the board's object; it opens with a game.
      {ScreenId::Game,
       nullptr,
       nullptr,
       {{"", InGame},
        {"tournament", TournamentCountdown},
        {"preview", PreviewFlight},
        {"lesson", Lesson, true},
        {"praise", LessonPraise, true},
        {"banner", Banner},
        {"warning", DeadLineWarning}}},
      {ScreenId::Boost, BuildBoostUI, nullptr, {{"", NewGame}}},
      {ScreenId::Continue, BuildContinueUI, nullptr, {{"", Continue}}},
      {ScreenId::Pause,
       BuildPauseUI,
       Exit<PauseUI, ScreenId::Pause>,
       {{"", [](engine::Scene& s) { return FromHud(s, ScreenId::Pause); }}}},
      {ScreenId::Revive,
       BuildReviveUI,
       Exit<ReviveUI, ScreenId::Revive>,
       {{"", Revive}, {"rewarded", RewardedCountdown}}},
      {ScreenId::Result,
       BuildResultUI,
       Exit<ResultUI, ScreenId::Result>,
       {{"", Result},
        {"interstitial", Interstitial},
        {"native", [](engine::Scene& s) { return NativeAd(s, ScreenId::Result); }}}},
      {ScreenId::Reward,
       BuildRewardUI,
       nullptr,
       {{"", [](engine::Scene& s) { return Reward(s, false); }},
        {"collect", [](engine::Scene& s) { return Reward(s, true); }}}},
      {ScreenId::Record,
       BuildRecordUI,
       Exit<RecordUI, ScreenId::Record>,
       {{"", [](engine::Scene& s) { return FromHud(s, ScreenId::Record); }}}},
      {ScreenId::CoinShop,
       BuildCoinShopUI,
       Exit<CoinShopUI, ScreenId::CoinShop>,
       {{"", [](engine::Scene& s) { return FromHud(s, ScreenId::CoinShop); }},
        {"collected", CoinShopCollected},
        {"noAd", CoinShopNoAd}}},
      {ScreenId::Rate, BuildRateUI, Exit<RateUI, ScreenId::Rate>, {{"", Rate}}},
      {ScreenId::Rank,
       BuildRankUI,
       Exit<RankUI, ScreenId::Rank>,
       {{"", [](engine::Scene& s) { return Rank(s, true); }},
        {"empty", [](engine::Scene& s) { return Rank(s, false); }},
        {"hud", RankFromHud}}},
      // The lobby from the title, online; its help and avatar screens above it; a round's result
      // and the ended tournament's reward.
      {ScreenId::Tournament,
       BuildTournamentUI,
       Back<TournamentUI, &TournamentUI::Home, ScreenId::Tournament>,
       {{"", [](engine::Scene& s) { return Tournament(s, 2); }},
        {"retry", [](engine::Scene& s) { return Tournament(s, 3); }},
        {"new", [](engine::Scene& s) { return Tournament(s, 0); }},
        {"banner", [](engine::Scene& s) { return Tournament(s, 2) && BannerOver(s); }}}},
      {ScreenId::Avatar,
       BuildAvatarUI,
       Back<AvatarUI, &AvatarUI::ClickChange, ScreenId::Avatar>,
       {{"", [](engine::Scene& s) { return TournamentFirstVisit(s, ScreenId::Avatar); }}}},
      {ScreenId::Help,
       BuildHelpUI,
       Back<TournamentUI, &TournamentUI::HelpOk, ScreenId::Tournament>,
       {{"", [](engine::Scene& s) { return TournamentFirstVisit(s, ScreenId::Help); }}}},
      {ScreenId::TournamentResult,
       BuildTournamentResult,
       Back<TournamentResult, &TournamentResult::Ok, ScreenId::TournamentResult>,
       {{"", TournamentRoundResult}}},
      {ScreenId::TournamentReward,
       BuildTournamentRewardUI,
       nullptr,
       {{"", [](engine::Scene& s) { return TournamentReward(s, 7); }},
        {"top3", [](engine::Scene& s) { return TournamentReward(s, 3); }},
        {"nocoin", [](engine::Scene& s) { return TournamentReward(s, 1500); }}}},
      {ScreenId::Daily,
       BuildDailyUI,
       Exit<DailyUI, ScreenId::Daily>,
       {{"", [](engine::Scene& s) { return Daily(s, 0); }},
        {"second", [](engine::Scene& s) { return Daily(s, 1); }},
        {"done", [](engine::Scene& s) { return Daily(s, 3); }}}},
      {ScreenId::DailyGet, BuildDailyGetUI, Back<DailyUI, &DailyUI::NextBtn, ScreenId::Daily>, {{"", DailyGet}}},
      {ScreenId::OneMore, BuildOneMoreUI, Back<DailyUI, &DailyUI::NoBtn, ScreenId::Daily>, {{"", OneMore}}},
      // No Back: only its close button closes it.
      {ScreenId::Weekly,
       BuildWeeklyUI,
       nullptr,
       {{"", [](engine::Scene& s) { return Weekly(s, false); }},
        {"chest", WeeklyChest},
        {"count", [](engine::Scene& s) { return Weekly(s, true); }}}},
      {ScreenId::Exit, BuildExitUI, nullptr, {{"", QuitConfirmation}}},
      // A pushed notice over the title: a coin gift, or a message alone.
      {ScreenId::Notice,
       BuildNoticeUI,
       Exit<NoticeUI, ScreenId::Notice>,
       {{"", [](engine::Scene& s) { return Notice(s, true); }},
        {"text", [](engine::Scene& s) { return Notice(s, false); }},
        {"setAside", [](engine::Scene& s) { return Notice(s, false, "dataSetAside"); }}}},
  };
}

}  // namespace

// Made on the first call and kept for the whole run, so the references handed out stay valid and
// all callers see the same entries.
const std::vector<ScreenEntry>& ScreenTable() {
  static const std::vector<ScreenEntry> table = MakeTable();
  return table;
}

// Registers every screen before any Back is bound. The daily reward pop-up, for example, takes its
// Back from the DailyUI component on the daily screen, so that screen must be known to the
// UIManager by then.
void BuildScreens(engine::Scene& scene, engine::GameObject* parent, UIManager& ui) {
  for (const ScreenEntry& entry : ScreenTable()) {
    // The lookup can come back null in a scene without the object, and that null is registered as
    // well.
    engine::GameObject* screen = entry.build ? entry.build(scene, parent, ui) : scene.FindObject(ScreenName(entry.id));
    // A found object may be active in the scene, so it is switched off here to start closed like
    // the screens that ScreenObject makes.
    if (screen && !entry.build) screen->SetActive(false);
    ui.SetScreen(entry.id, screen);
  }
  BindScreenStack(ui);
}

// Works only from the screens already registered in the UIManager, so it also serves a scene whose
// screens were set by other means, as long as SetScreen has run first.
void BindScreenStack(UIManager& ui) {
  for (const ScreenEntry& entry : ScreenTable()) {
    // A screen the scene goes without never comes on top: it has no Back to bind.
    const engine::GameObject* screen = ui.Screen(entry.id);
    if (!screen) continue;
    // The factory returns an empty action when the owner lacks the component, and that empty
    // action is what gets bound.
    if (entry.back) ui.SetBack(entry.id, entry.back(ui));
    // Both parts are optional: a screen without a MenuBackground or a CoveredBy is simply passed
    // over.
    if (auto* background = screen->GetComponent<MenuBackground>()) background->Wire(ui);
    if (auto* covered = screen->GetComponent<CoveredBy>()) covered->Wire(ui);
  }
  // Each callback is set only when its component is found, so in a partial scene the others keep
  // whatever value they had.
  ScreenOperations& ops = ui.operations;
  // The title is captured by pointer and must outlive these operations. Its loading object is read
  // anew at each call, and a title without one counts as not loading.
  if (const TitleUI* title = kit::FindPartOf<TitleUI>(ui.Screen(ScreenId::Title)))
    ops.titleLoading = [title] { return title->loading && title->loading->activeSelf(); };
  // The HUD comes with the board, whose controller and launcher its Back asks once the scene is
  // awake and they are in its registry.
  if (GameUI* hud = kit::FindPartOf<GameUI>(ui.Screen(ScreenId::Game))) {
    // The callbacks hold the scene by reference, so it has to outlive the UIManager's operations.
    engine::Scene& scene = ui.scene();
    ops.tutorialPlay = [&scene] { return scene.Get<GameManager>().tutorialPlay; };
    ops.setLauncherUiTouch = [&scene] { scene.Get<Shooter>().uiTouch = true; };
    // Holds the HUD itself rather than looking it up at each call, unlike the two callbacks above.
    ops.gameUIPause = kit::On(*hud, &GameUI::Pause);
  }
}

}  // namespace app
