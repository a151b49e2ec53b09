#include "app/screens/ScreenTable.h"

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

template <class Screen>
UIManager::BackAction Exit() {
  return kit::On<Screen, &Screen::Exit>();
}

bool FromTitle(void (TitleUI::*press)(), ScreenId id) {
  if (!TitleUI::Instance) return false;
  (TitleUI::Instance->*press)();
  return shots::OnTop(id);
}

std::vector<ScreenEntry> MakeTable() {
  using namespace shots;
  return {
      {ScreenId::Title, BuildTitleUI, nullptr,
       {{"", [] { return true; }}, {"native", [] { return NativeAd(ScreenId::Title); }}}},
      {ScreenId::Setting, BuildSettingUI, Exit<SettingUI>(),
       {{"", [] { return FromTitle(&TitleUI::Setting, ScreenId::Setting); }},
        {"native", [] { return NativeAd(ScreenId::Setting); }}}},
      {ScreenId::ItemInfo, BuildItemInfoUI, Exit<ItemInfoUI>(), {{"", ItemInfo}}},
      {ScreenId::NumberSelect, BuildNumberSelectUI, Exit<NumberSelectUI>(), {{"", NumberSelect}}},
      {ScreenId::ItemShop, BuildItemShopUI, Exit<ItemShopUI>(), {{"", ItemShop}}},
      // Offline without an account the ranking button offers the login.
      {ScreenId::Login, BuildLoginUI, Exit<LoginUI>(), {{"", [] { return Login(false); }}, {"loading", [] { return Login(true); }}}},
      // The cover lies over everything while the app logs in.
      {ScreenId::Intro, BuildIntroUI, nullptr, {{"", [] { return Open(ScreenId::Intro); }}}},
      // The HUD is the board's object; it opens with a game.
      {ScreenId::Game, nullptr, nullptr,
       {{"", InGame}, {"tournament", TournamentCountdown}, {"preview", PreviewFlight}, {"lesson", Lesson, true},
        {"praise", LessonPraise, true}, {"banner", Banner}, {"warning", DeadLineWarning}}},
      {ScreenId::Boost, BuildBoostUI, nullptr, {{"", NewGame}}},
      {ScreenId::Continue, BuildContinueUI, nullptr, {{"", Continue}}},
      {ScreenId::Pause, BuildPauseUI, Exit<PauseUI>(), {{"", [] { return FromHud(ScreenId::Pause); }}}},
      {ScreenId::Revive, BuildReviveUI, Exit<ReviveUI>(), {{"", Revive}, {"rewarded", RewardedCountdown}}},
      {ScreenId::Result, BuildResultUI, Exit<ResultUI>(),
       {{"", Result}, {"interstitial", Interstitial}, {"native", [] { return NativeAd(ScreenId::Result); }}}},
      {ScreenId::Reward, BuildRewardUI, nullptr,
       {{"", [] { return Reward(false); }}, {"collect", [] { return Reward(true); }}}},
      {ScreenId::Record, BuildRecordUI, Exit<RecordUI>(), {{"", [] { return FromHud(ScreenId::Record); }}}},
      {ScreenId::CoinShop, BuildCoinShopUI, Exit<CoinShopUI>(),
       {{"", [] { return FromHud(ScreenId::CoinShop); }}, {"collected", CoinShopCollected}, {"noAd", CoinShopNoAd}}},
      {ScreenId::Rate, BuildRateUI, Exit<RateUI>(), {{"", Rate}}},
      {ScreenId::Rank, BuildRankUI, Exit<RankUI>(),
       {{"", [] { return Rank(true); }}, {"empty", [] { return Rank(false); }}, {"hud", RankFromHud}}},
      // The lobby from the title, online; its help and avatar screens above it; a round's result
      // and the ended tournament's reward.
      {ScreenId::Tournament, BuildTournamentUI, kit::On<TournamentUI, &TournamentUI::Home>(),
       {{"", [] { return Tournament(2); }},
        {"retry", [] { return Tournament(3); }},
        {"new", [] { return Tournament(0); }},
        {"banner", [] { return Tournament(2) && BannerOver(); }}}},
      {ScreenId::Avatar, BuildAvatarUI, kit::On<AvatarUI, &AvatarUI::ClickChange>(),
       {{"", [] { return TournamentFirstVisit(ScreenId::Avatar); }}}},
      {ScreenId::Help, BuildHelpUI, kit::On<TournamentUI, &TournamentUI::HelpOk>(),
       {{"", [] { return TournamentFirstVisit(ScreenId::Help); }}}},
      {ScreenId::TournamentResult, BuildTournamentResult, kit::On<TournamentResult, &TournamentResult::Ok>(),
       {{"", TournamentRoundResult}}},
      {ScreenId::TournamentReward, BuildTournamentRewardUI, nullptr,
       {{"", [] { return TournamentReward(7); }}, {"top3", [] { return TournamentReward(3); }},
        {"nocoin", [] { return TournamentReward(1500); }}}},
      {ScreenId::Daily, BuildDailyUI, Exit<DailyUI>(),
       {{"", [] { return Daily(0); }}, {"second", [] { return Daily(1); }}, {"done", [] { return Daily(3); }}}},
      {ScreenId::DailyGet, BuildDailyGetUI, kit::On<DailyUI, &DailyUI::NextBtn>(), {{"", DailyGet}}},
      {ScreenId::OneMore, BuildOneMoreUI, kit::On<DailyUI, &DailyUI::NoBtn>(), {{"", OneMore}}},
      // No Back: only its close button closes it.
      {ScreenId::Weekly, BuildWeeklyUI, nullptr,
       {{"", [] { return Weekly(false); }}, {"chest", WeeklyChest}, {"count", [] { return Weekly(true); }}}},
      {ScreenId::Exit, BuildExitUI, nullptr, {{"", QuitConfirmation}}},
      // A pushed notice over the title: a coin gift, or a message alone.
      {ScreenId::Notice, BuildNoticeUI, Exit<NoticeUI>(),
       {{"", [] { return Notice(true); }},
        {"text", [] { return Notice(false); }},
        {"setAside", [] { return Notice(false, "dataSetAside"); }}}},
  };
}

}  // namespace

const std::vector<ScreenEntry>& ScreenTable() {
  static const std::vector<ScreenEntry> table = MakeTable();
  return table;
}

void BuildScreens(engine::Scene& scene, engine::GameObject* parent, UIManager& ui) {
  for (const ScreenEntry& entry : ScreenTable()) {
    engine::GameObject* screen = entry.build ? entry.build(scene, parent) : scene.FindObject(ScreenName(entry.id));
    if (screen && !entry.build) screen->SetActive(false);
    ui.SetScreen(entry.id, screen);
  }
  BindScreenStack(ui);
}

void BindScreenStack(UIManager& ui) {
  for (const ScreenEntry& entry : ScreenTable()) ui.SetBack(entry.id, entry.back);
  ScreenOperations& ops = ui.operations;
  ops.tutorialPlay = [] { return GameManager::Instance && GameManager::Instance->TutorialPlay(); };
  ops.setLauncherUiTouch = [] {
    if (Shooter::Instance) Shooter::Instance->uiTouch = true;
  };
  ops.gameUIPause = kit::On<GameUI, &GameUI::Pause>();
  ops.titleLoading = [] {
    const TitleUI* title = TitleUI::Instance;
    return title && title->loading && title->loading->activeSelf();
  };
}

}  // namespace app
