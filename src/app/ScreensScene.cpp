/*
 * Builds the screen stack and the managers around it, then hands the finished screens their links.
 * The work goes in one direction: the managers' components first, then every screen, then the
 * wiring, which finds each screen through the stack by its id, and last the parts that need the
 * game controller. Screens that are absent are passed over, so a wiring call made too early would
 * link nothing and report nothing.
 */
#include "app/ScreensScene.h"

#include "app/CoinLabels.h"
#include "app/screens/ScreenTable.h"
#include "board/GameManager.h"
#include "board/Map.h"
#include "data/GameDataManager.h"
#include "data/GameProgressManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "screens/outreach/NoticeUI.h"
#include "screens/outreach/RateUI.h"
#include "screens/GameScreensOnStack.h"
#include "outreach/Share.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/CoinShopUI.h"
#include "screens/ExitUI.h"
#include "screens/GameManagerMenuControl.h"
#include "screens/GameUI.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"
#include "screens/online/AvatarUI.h"
#include "screens/online/RankUI.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "screens/rewards/DailyUI.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/TitleAccountOnManagers.h"
#include "screens/UIManager.h"

namespace app {
namespace {

using engine::GameObject;

// Looks at direct children only and returns the first with that name. A missing HUD or an
// unmatched name gives null, so renaming a group where the HUD is built loses it here without an
// error.
GameObject* HudChild(GameObject* hud, const char* name) {
  if (!hud) return nullptr;
  for (GameObject* child : hud->children())
    if (child->name() == name) return child;
  return nullptr;
}

// The component T of the screen `id`, or nullptr when the scene has no such screen.
template <typename T>
T* ScreenPart(const UIManager& ui, ScreenId id) {
  GameObject* screen = ui.Screen(id);
  return screen ? screen->GetComponent<T>() : nullptr;
}

// The daily, weekly, leaderboard and tournament screens get their links. The online screens'
// pictures are the game controller's.
void WireSubsystemScreens(UIManager& ui, GameDataManager& data, BackendManager& backend, const GameManager& game,
                          SequenceManager& sequences) {
  // The daily and weekly screens take the title by reference, so without a title neither of them
  // is wired.
  if (TitleUI* title = ScreenPart<TitleUI>(ui, ScreenId::Title)) {
    const RewardScreenLinks rewards{ui, data, *title, sequences};
    if (auto* weekly = ScreenPart<WeeklyUI>(ui, ScreenId::Weekly)) weekly->Wire(rewards);
    if (auto* daily = ScreenPart<DailyUI>(ui, ScreenId::Daily)) daily->Wire(rewards);
  }
  // Kept outside the title check because these five screens do not need the title.
  const OnlineScreenLinks online{data, backend.tournament, game.Look().avatarSprites, game.Look().levelSprites,
                                 sequences};
  if (auto* lobby = ScreenPart<TournamentUI>(ui, ScreenId::Tournament)) lobby->Wire(online);
  if (auto* result = ScreenPart<TournamentResult>(ui, ScreenId::TournamentResult)) result->Wire(online);
  if (auto* reward = ScreenPart<TournamentRewardUI>(ui, ScreenId::TournamentReward)) reward->Wire(online);
  if (auto* avatar = ScreenPart<AvatarUI>(ui, ScreenId::Avatar)) avatar->Wire(online);
  if (auto* rank = ScreenPart<RankUI>(ui, ScreenId::Rank)) rank->Wire(online);
}

}  // namespace

// Sorts the screens by what they need: `coins` for those working with the wallet or the backend,
// `stack` for those that only move between screens, `switches` for those that change settings. The
// HUD is left out, as it also needs the game controller.
void WireScreens(UIManager& ui, GameDataManager& data, BackendManager& backend, GameSettingManager& settings,
                 SequenceManager& sequences) {
  const CoinScreenLinks coins{ui, data, backend, sequences};
  const StackLinks stack{ui};
  const SettingScreenLinks switches{ui, settings, sequences};
  if (auto* title = ScreenPart<TitleUI>(ui, ScreenId::Title)) {
    // The title reaches its account through this component, which lives on the stack's object and
    // gets its own links before the title is handed it.
    auto* account = ui.gameObject()->AddComponent<TitleAccountOnManagers>();
    account->Wire(coins);
    title->Wire(coins, *account);
  }
  if (auto* revive = ScreenPart<ReviveUI>(ui, ScreenId::Revive)) revive->Wire(coins);
  if (auto* boost = ScreenPart<BoostUI>(ui, ScreenId::Boost)) boost->Wire(coins);
  // The shop also gets the item shop and the tournament lobby, as pointers because either can be
  // null when the scene has no such screen.
  if (auto* shop = ScreenPart<CoinShopUI>(ui, ScreenId::CoinShop))
    shop->Wire(coins, {ScreenPart<ItemShopUI>(ui, ScreenId::ItemShop), ScreenPart<TournamentUI>(ui, ScreenId::Tournament)});
  if (auto* result = ScreenPart<ResultUI>(ui, ScreenId::Result)) result->Wire(coins);
  if (auto* record = ScreenPart<RecordUI>(ui, ScreenId::Record)) record->Wire(coins);
  if (auto* reward = ScreenPart<RewardUI>(ui, ScreenId::Reward)) reward->Wire(coins);
  if (auto* notice = ScreenPart<NoticeUI>(ui, ScreenId::Notice)) notice->Wire(coins);
  if (auto* exit = ScreenPart<ExitUI>(ui, ScreenId::Exit)) exit->Wire(stack);
  if (auto* info = ScreenPart<ItemInfoUI>(ui, ScreenId::ItemInfo)) info->Wire(stack);
  if (auto* pause = ScreenPart<PauseUI>(ui, ScreenId::Pause)) pause->Wire(switches);
  if (auto* setting = ScreenPart<SettingUI>(ui, ScreenId::Setting)) setting->Wire(switches);
  if (auto* items = ScreenPart<ItemShopUI>(ui, ScreenId::ItemShop)) items->Wire(coins);
}

// Needs the board built beforehand, since the HUD and `gm` come from there. The returned
// references point to components on the scene's own objects, so they hold only while that scene
// does.
ScreensParts BuildScreensScene(engine::Scene& s, GameObject* canvas, GameManager& gm, GameDataManager& data,
                               BackendManager& backend, GameSettingManager& settings, SequenceManager& sequences) {
  GameObject* managers = s.CreateObject("ScreenManagers");
  auto* ui = managers->AddComponent<UIManager>();
  auto* onStack = managers->AddComponent<GameScreensOnStack>();  // what the board asks of the screens
  auto* progress = managers->AddComponent<GameProgressManager>();
  auto* ads = managers->AddComponent<AdManager>();
  // The result and records screens' share buttons hand their text to it.
  managers->AddComponent<Share>();

  GameObject* root = s.CreateObject("Screens", canvas);
  root->transform().StretchToParent();
  auto* order = root->AddComponent<engine::Canvas>();
  // The screens' canvas sorts by its own order, 10, and not by its place under `canvas`.
  order->overrideSorting = true;
  order->sortingOrder = 10;

  // Has to come before the wiring and the coin labels below, which look the screens up in `ui`.
  BuildScreens(s, root, *ui);
  WireScreens(*ui, data, backend, settings, sequences);
  WireSubsystemScreens(*ui, data, backend, gm, sequences);
  // An entry is null for each screen the scene lacks, so the list keeps eight places whatever was
  // built.
  managers->AddComponent<CoinLabels>()->Follow(
      data.wallet, {ScreenPart<GameUI>(*ui, ScreenId::Game), ScreenPart<TitleUI>(*ui, ScreenId::Title),
               ScreenPart<CoinShopUI>(*ui, ScreenId::CoinShop), ScreenPart<ReviveUI>(*ui, ScreenId::Revive),
               ScreenPart<ResultUI>(*ui, ScreenId::Result), ScreenPart<RecordUI>(*ui, ScreenId::Record),
               ScreenPart<ItemShopUI>(*ui, ScreenId::ItemShop), ScreenPart<TournamentUI>(*ui, ScreenId::Tournament)});
  // The HUD is built with the board; it and the controller's side for the menus are handed the
  // controller.
  GameObject* hud = ui->Screen(ScreenId::Game);
  // The HUD is wired here and not in `WireScreens` because its `Wire` also takes the controller.
  if (auto* hudScreen = ScreenPart<GameUI>(*ui, ScreenId::Game)) {
    hudScreen->Wire({*ui, data, backend, sequences}, gm);
    hudScreen->Follow(data.score);  // its score and best labels
  }
  gm.gameObject()->AddComponent<GameManagerMenuControl>()->Wire(gm);
  // The groups go by position, so their order must match the fields of `HudGroups`; without a HUD
  // all seven are null.
  gm.Place(HudGroups{HudChild(hud, "g_rank"), HudChild(hud, "g_score"), HudChild(hud, "g_bestScore"),
                     HudChild(hud, "g_nextBlock"), HudChild(hud, "g_coin"), HudChild(hud, "g_round"),
                     HudChild(hud, "g_timer")});
  // The saved-game keeper takes its board size from the map, once: a map 5 wide and 8 high gives 5
  // and 8, and a later change to the map would not reach it. With no map it keeps its own values.
  if (const Map* map = gm.Places().m_Map) {
    progress->boardWidth = map->width;
    progress->boardHeight = map->height;
  }
  return {*ui, *ads, *onStack, *progress};
}

}  // namespace app
