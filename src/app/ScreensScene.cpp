#include "app/ScreensScene.h"

#include <functional>
#include <string>
#include <utility>

#include "app/Controls.h"
#include "app/MenuScene.h"
#include "app/screens/BuildBoostUI.h"
#include "app/screens/BuildCoinShopUI.h"
#include "app/screens/BuildContinueUI.h"
#include "app/screens/BuildExitUI.h"
#include "app/screens/BuildPauseUI.h"
#include "app/screens/BuildRateUI.h"
#include "app/screens/BuildRecordUI.h"
#include "app/screens/BuildResultUI.h"
#include "app/screens/BuildReviveUI.h"
#include "app/screens/BuildRewardUI.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Map.h"
#include "board/Shooter.h"
#include "data/GameProgressManager.h"
#include "outreach/AdManager.h"
#include "outreach/ui/RateUI.h"
#include "outreach/Share.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "screens/GameManagerMenuControl.h"
#include "screens/GameScreenBacks.h"
#include "screens/GameScreenLinks.h"
#include "screens/GameScreensOnStack.h"
#include "screens/GameUI.h"
#include "screens/ScreenLinks.h"
#include "screens/UIManager.h"

namespace app {
namespace {

using engine::GameObject;
using Action = std::function<void()>;

// A handler of the live screen of class T (nothing while there is none).
template <class T, void (T::*Handler)()>
Action On() {
  return [] {
    if (T::Instance) (T::Instance->*Handler)();
  };
}

// The first object of that name under `root` (depth first), or nullptr.
GameObject* FindChild(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (GameObject* child : root->children()) {
    if (child->name() == name) return child;
    if (GameObject* found = FindChild(child, name)) return found;
  }
  return nullptr;
}

// The menu screens' controls by the handlers they run, for tools that press them by name.
void NameMenuControls(UIManager& ui) {
  static const std::pair<const char*, const char*> kTitle[] = {
      {"PlayBtn", "TitleUI.Play"},     {"TournamentBtn", "TitleUI.Tournament"}, {"DailyBtn", "TitleUI.Daily"},
      {"RankBtn", "TitleUI.Rank"},     {"CoinBtn", "TitleUI.Coin"},             {"RecordBtn", "TitleUI.Record"},
      {"SettingBtn", "TitleUI.Setting"}, {"SupportBtn", "TitleUI.CS"},          {"LinkBtn", "TitleUI.Link"}};
  for (const auto& [name, handler] : kTitle) NameControl(FindChild(ui.titleUI, name), handler);
  NameControl(FindChild(ui.settingUI, "CloseBtn"), "SettingUI.Exit");
  NameControl(FindChild(ui.itemInfoUI, "CloseBtn"), "ItemInfoUI.Exit");
  NameControl(FindChild(ui.itemShopUI, "CloseBtn"), "ItemShopUI.Exit");
  for (int i = 0; i < 4; ++i)
    NameControl(FindChild(ui.numberSelectUI, "ChangeBtn" + std::to_string(i)), "NumberSelectUI.SelectNumber", i);
}

GameObject* HudChild(GameObject* hud, const char* name) {
  if (!hud) return nullptr;
  for (GameObject* child : hud->children())
    if (child->name() == name) return child;
  return nullptr;
}

void BindOperations(UIManager& ui) {
  ScreenOperations& ops = ui.operations;
  BindGameScreenBacks(ops);
  ops.tutorialPlay = [] { return GameManager::Instance && GameManager::Instance->tutorialPlay; };
  ops.setLauncherUiTouch = [] {
    if (Shooter::Instance) Shooter::Instance->uiTouch = true;
  };
  ops.gameUIPause = On<GameUI, &GameUI::Pause>();
  ops.rateUIExit = On<RateUI, &RateUI::Exit>();
}

void BindLinks(engine::Scene& s) { BindGameScreenLinks(ScreenLinks::Of(s)); }

}  // namespace

void BuildScreensScene(engine::Scene& s, GameObject* canvas) {
  GameObject* managers = s.CreateObject("ScreenManagers");
  auto* ui = managers->AddComponent<UIManager>();
  managers->AddComponent<GameScreensOnStack>();  // what the board asks of the screens
  auto* progress = managers->AddComponent<GameProgressManager>();
  managers->AddComponent<AdManager>();
  // The result and records screens' share buttons hand their text to it.
  managers->AddComponent<Share>();

  GameObject* root = s.CreateObject("Screens", canvas);
  root->transform().StretchToParent();
  auto* order = root->AddComponent<engine::Canvas>();
  order->overrideSorting = true;
  order->sortingOrder = 10;

  // The HUD is the board's object; it opens with a game.
  GameObject* hud = s.FindObject(UIManager::kGameUI);
  if (hud) hud->SetActive(false);
  ui->gameUI = hud;

  // The game screens' links first; the menu screens add theirs.
  BindLinks(s);
  BuildMenuScreens(s, root, *ui);
  NameMenuControls(*ui);
  ui->boostUI = BuildBoostUI(s, root);
  ui->continueUI = BuildContinueUI(s, root);
  ui->pauseUI = BuildPauseUI(s, root);
  ui->reviveUI = BuildReviveUI(s, root);
  ui->resultUI = BuildResultUI(s, root);
  ui->rewardUI = BuildRewardUI(s, root);
  ui->recordUI = BuildRecordUI(s, root);
  ui->coinShopUI = BuildCoinShopUI(s, root);
  ui->rateUI = BuildRateUI(s, root);
  ui->exitUI = BuildExitUI(s, root);
  // Components are not awake yet: the controller is found by its object.
  GameObject* game = s.FindObject("Game");
  if (GameManager* gm = game ? game->GetComponent<GameManager>() : nullptr) {
    gm->gameObject()->AddComponent<GameManagerMenuControl>();
    gm->g_rank = HudChild(hud, "g_rank");
    gm->g_score = HudChild(hud, "g_score");
    gm->g_bestScore = HudChild(hud, "g_bestScore");
    gm->g_nextBlock = HudChild(hud, "g_nextBlock");
    gm->g_coin = HudChild(hud, "g_coin");
    gm->g_round = HudChild(hud, "g_round");
    gm->g_timer = HudChild(hud, "g_timer");
    if (const Map* map = gm->m_Map) {
      progress->boardWidth = map->width;
      progress->boardHeight = map->height;
    }
  }
  BindOperations(*ui);
  // The board's sound service plays the effect and keeps the record the simulator reports.
  ScreenLinks::Of(s).sfxPlay = [services = &BoardServices::Of(s)](const std::string& name) { services->Sfx(name); };
}

}  // namespace app
