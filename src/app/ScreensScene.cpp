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
#include "screens/GameManagerMenuControl.h"
#include "screens/GameUI.h"
#include "screens/ItemShopUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/TitleUI.h"
#include "screens/online/AvatarUI.h"
#include "screens/online/RankUI.h"
#include "screens/online/TournamentResult.h"
#include "screens/online/TournamentRewardUI.h"
#include "screens/online/TournamentUI.h"
#include "screens/rewards/DailyUI.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/MenuBindings.h"
#include "screens/MenuLinks.h"
#include "screens/ScreenLinks.h"
#include "screens/UIManager.h"

namespace app {
namespace {

using engine::GameObject;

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
// pictures are the game controller's; a scene without one leaves them unwired (they stop at their
// first use).
void WireSubsystemScreens(UIManager& ui, GameDataManager& data, BackendManager& backend, const GameManager* game) {
  if (TitleUI* title = ScreenPart<TitleUI>(ui, ScreenId::Title)) {
    const RewardScreenLinks rewards{ui, data, *title};
    if (auto* weekly = ScreenPart<WeeklyUI>(ui, ScreenId::Weekly)) weekly->Wire(rewards);
    if (auto* daily = ScreenPart<DailyUI>(ui, ScreenId::Daily)) daily->Wire(rewards);
  }
  if (!game) return;
  const OnlineScreenLinks online{data, backend.tournament, game->Look().avatarSprites, game->Look().levelSprites};
  if (auto* lobby = ScreenPart<TournamentUI>(ui, ScreenId::Tournament)) lobby->Wire(online);
  if (auto* result = ScreenPart<TournamentResult>(ui, ScreenId::TournamentResult)) result->Wire(online);
  if (auto* reward = ScreenPart<TournamentRewardUI>(ui, ScreenId::TournamentReward)) reward->Wire(online);
  if (auto* avatar = ScreenPart<AvatarUI>(ui, ScreenId::Avatar)) avatar->Wire(online);
  if (auto* rank = ScreenPart<RankUI>(ui, ScreenId::Rank)) rank->Wire(online);
}

}  // namespace

ScreensParts BuildScreensScene(engine::Scene& s, GameObject* canvas, GameManager& game, GameDataManager& data,
                               BackendManager& backend) {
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
  order->overrideSorting = true;
  order->sortingOrder = 10;

  // The links are bound before the screens are built.
  ScreenLinks& links = ScreenLinks::Of(s);
  BindMenuScreenLinks(links);
  // The title's weekly attendance check opens the weekly screen when today's reward is due.
  // The player data and the stack are the scene's own: they last as long as its links.
  MenuLinks::Of(s).checkWeekendReward = [&data, ui] {
    if (data.CheckWeekendReward()) ui->Open(ScreenId::Weekly);
  };
  BuildScreens(s, root, *ui);
  // Components are not awake yet, so not in the scene's registry: the screens are handed theirs.
  const CoinScreenLinks coinLinks{*ui, data, backend};
  if (auto* revive = ScreenPart<ReviveUI>(*ui, ScreenId::Revive)) revive->Wire(coinLinks);
  if (auto* boost = ScreenPart<BoostUI>(*ui, ScreenId::Boost)) boost->Wire(coinLinks);
  if (auto* shop = ScreenPart<CoinShopUI>(*ui, ScreenId::CoinShop)) shop->Wire(coinLinks);
  if (auto* result = ScreenPart<ResultUI>(*ui, ScreenId::Result)) result->Wire(coinLinks);
  if (auto* notice = ScreenPart<NoticeUI>(*ui, ScreenId::Notice)) notice->Wire(coinLinks);
  WireSubsystemScreens(*ui, data, backend, &game);
  managers->AddComponent<CoinLabels>()->Follow(
      data.wallet, {ScreenPart<GameUI>(*ui, ScreenId::Game), ScreenPart<TitleUI>(*ui, ScreenId::Title),
               ScreenPart<CoinShopUI>(*ui, ScreenId::CoinShop), ScreenPart<ReviveUI>(*ui, ScreenId::Revive),
               ScreenPart<ResultUI>(*ui, ScreenId::Result), ScreenPart<RecordUI>(*ui, ScreenId::Record),
               ScreenPart<ItemShopUI>(*ui, ScreenId::ItemShop), ScreenPart<TournamentUI>(*ui, ScreenId::Tournament)});
  GameObject* hud = ui->Screen(ScreenId::Game);
  game.gameObject()->AddComponent<GameManagerMenuControl>();
  game.Place(HudGroups{HudChild(hud, "g_rank"), HudChild(hud, "g_score"), HudChild(hud, "g_bestScore"),
                       HudChild(hud, "g_nextBlock"), HudChild(hud, "g_coin"), HudChild(hud, "g_round"),
                       HudChild(hud, "g_timer")});
  if (const Map* map = game.Places().m_Map) {
    progress->boardWidth = map->width;
    progress->boardHeight = map->height;
  }
  return {*ui, *ads, *onStack, *progress};
}

}  // namespace app
