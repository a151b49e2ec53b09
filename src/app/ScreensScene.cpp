#include "app/ScreensScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Controls.h"
#include "app/MenuScene.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Map.h"
#include "board/Shooter.h"
#include "data/GameProgressManager.h"
#include "outreach/AdManager.h"
#include "outreach/RateUI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/BoostUI.h"
#include "screens/CoinShopUI.h"
#include "screens/ExitUI.h"
#include "screens/GameManagerMenuControl.h"
#include "screens/GameScreenBacks.h"
#include "screens/GameScreenLinks.h"
#include "screens/GameUI.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/ScreenLinks.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

// The screens' own builders, each picked up once it is in the build.
#if __has_include("app/screens/BuildPauseUI.h")
#include "app/screens/BuildPauseUI.h"
#define VORREL_BUILD_PAUSE 1
#endif
#if __has_include("app/screens/BuildReviveUI.h")
#include "app/screens/BuildReviveUI.h"
#define VORREL_BUILD_REVIVE 1
#endif
#if __has_include("app/screens/BuildResultUI.h")
#include "app/screens/BuildResultUI.h"
#define VORREL_BUILD_RESULT 1
#endif
#if __has_include("app/screens/BuildRewardUI.h")
#include "app/screens/BuildRewardUI.h"
#define VORREL_BUILD_REWARD 1
#endif
#if __has_include("app/screens/BuildBoostUI.h")
#include "app/screens/BuildBoostUI.h"
#define VORREL_BUILD_BOOST 1
#endif
#if __has_include("app/screens/BuildCoinShopUI.h")
#include "app/screens/BuildCoinShopUI.h"
#define VORREL_BUILD_COINSHOP 1
#endif
#if __has_include("app/screens/BuildRecordUI.h")
#include "app/screens/BuildRecordUI.h"
#define VORREL_BUILD_RECORD 1
#endif
#if __has_include("app/screens/BuildRateUI.h")
#include "app/screens/BuildRateUI.h"
#define VORREL_BUILD_RATE 1
#endif
#if __has_include("app/screens/BuildExitUI.h")
#include "app/screens/BuildExitUI.h"
#define VORREL_BUILD_EXIT 1
#endif
#if __has_include("app/screens/BuildContinueUI.h")
#include "app/screens/BuildContinueUI.h"
#define VORREL_BUILD_CONTINUE 1
#endif

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;
using Action = std::function<void()>;

// A handler of the live screen of class T (nothing while there is none).
template <class T, void (T::*Handler)()>
Action On() {
  return [] {
    if (T::Instance) (T::Instance->*Handler)();
  };
}

struct StubControl {
  const char* handler;  // "Screen.Handler"
  Action action;
};

// A plain stand-in screen until its builder is in the build: a panel with one labelled button
// per handler, stacked from the top. The screen is named as the stack's table and starts closed.
template <class T>
GameObject* StubScreen(engine::Scene& s, GameObject* parent, const std::string& name,
                       const std::vector<StubControl>& controls) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform().StretchToParent();
  auto* panel = o->AddComponent<engine::Image>();
  panel->sprite = engine::sprites::kPanel;
  panel->SetColor(engine::Color::Hex(0x1B2040, 0.85f));
  o->AddComponent<T>();
  float y = 300;
  for (const StubControl& c : controls) {
    GameObject* b = s.CreateObject(c.handler, o);
    b->transform().SetAnchoredPosition({0, y});
    b->transform().SetSizeDelta({420, 90});
    b->AddComponent<engine::Image>()->sprite = "button/blue";
    auto* label = s.CreateObject("Label", b)->AddComponent<engine::Text>();
    label->gameObject()->transform().StretchToParent();
    const std::string handler = c.handler;
    label->SetText(handler.substr(handler.find('.') + 1));
    label->fontSize = 34;
    BindButton(b, c.handler, c.action);
    y -= 110;
  }
  o->SetActive(false);
  return o;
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

// A control of a stand-in screen, by its handler name.
GameObject* StubControlOf(GameObject* screen, const char* handler) {
  for (GameObject* child : screen->children())
    if (child->name() == handler) return child;
  return nullptr;
}

// The stand-ins' controls that the screens show, hide or paint themselves (a built screen has
// its own fields set and no controls of these names).
void Wire(GameObject*& field, GameObject* screen, const char* handler) {
  if (GameObject* control = StubControlOf(screen, handler)) field = control;
}

void WireStubFields(UIManager& ui) {
  if (auto* revive = ui.reviveUI->GetComponent<ReviveUI>()) Wire(revive->adBtn, ui.reviveUI, "ReviveUI.AdRevive");
  if (auto* result = ui.resultUI->GetComponent<ResultUI>()) Wire(result->adBtn, ui.resultUI, "ResultUI.Adbtn");
  if (auto* boost = ui.boostUI->GetComponent<BoostUI>()) {
    Wire(boost->coin, ui.boostUI, "BoostUI.Coin");
    Wire(boost->ad, ui.boostUI, "BoostUI.Ad");
  }
  if (auto* shop = ui.coinShopUI->GetComponent<CoinShopUI>())
    Wire(shop->coinFree, ui.coinShopUI, "CoinShopUI.PurchaseFreeCoin");
}

// The HUD's pause and tap-to-continue as the HUD itself defines them, for a HUD stand-in that
// has not got them yet.
template <class Hud>
Action HudPause() {
  if constexpr (requires(Hud& h) { h.Pause(); }) {
    return On<Hud, &Hud::Pause>();
  } else {
    return [] {
      GameManager* gm = GameManager::Instance;
      if (!gm || (gm->m_State != GameState::FIRSTSHOOT && gm->m_State != GameState::SHOOT)) return;
      ScreenLinks::Current().Sfx("Button Click");
      gm->previousState = gm->m_State;
      gm->m_State = GameState::PAUSE;
      if (UIManager::Instance) UIExtension::ActivateUI(UIManager::Instance->pauseUI);
      if (PauseUI::Instance) PauseUI::Instance->Init();
    };
  }
}
template <class Hud>
Action HudTapContinue() {
  if constexpr (requires(Hud& h) { h.TapContinue(); }) {
    return On<Hud, &Hud::TapContinue>();
  } else {
    return [] {
      GameManager* gm = GameManager::Instance;
      if (!gm || !gm->IsAtRest()) return;
      gm->m_State = gm->previousState;
      if (UIManager::Instance) UIExtension::DeactivateUI(UIManager::Instance->continueUI);
    };
  }
}

#ifndef VORREL_BUILD_CONTINUE
GameObject* ContinueStub(engine::Scene& s, GameObject* parent) {
  GameObject* o = s.CreateObject("ContinueUI", parent);
  o->transform().StretchToParent();
  o->AddComponent<engine::Image>()->SetColor(engine::Color::Hex(0x000000, 0.35f));
  auto* label = s.CreateObject("Label", o)->AddComponent<engine::Text>();
  label->gameObject()->transform().SetSizeDelta({600, 80});
  label->SetText("TAP TO CONTINUE");
  label->fontSize = 44;
  BindButton(o, "GameUI.TapContinue", HudTapContinue<GameUI>());
  o->SetActive(false);
  return o;
}
#endif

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
  ops.gameUIPause = HudPause<GameUI>();
}

void BindLinks() {
  ScreenLinks& links = ScreenLinks::Current();
  links = ScreenLinks{};
  BindGameScreenLinks(links);
}

}  // namespace

void BuildScreensScene(engine::Scene& s, GameObject* canvas) {
  GameObject* managers = s.CreateObject("ScreenManagers");
  auto* ui = managers->AddComponent<UIManager>();
  auto* progress = managers->AddComponent<GameProgressManager>();
  managers->AddComponent<AdManager>();

  GameObject* root = s.CreateObject("Screens", canvas);
  root->transform().StretchToParent();
  auto* order = root->AddComponent<engine::Canvas>();
  order->overrideSorting = true;
  order->sortingOrder = 10;

  // The HUD is the board's object; it opens with a game.
  GameObject* hud = s.FindObject(UIManager::kGameUI);
  if (hud) hud->SetActive(false);
  ui->gameUI = hud;

  // The links are bound afresh before the menu screens add theirs.
  BindLinks();
  BuildMenuScreens(s, root, *ui);
  NameMenuControls(*ui);
#ifdef VORREL_BUILD_BOOST
  ui->boostUI = BuildBoostUI(s, root);
#else
  ui->boostUI = StubScreen<BoostUI>(s, root, UIManager::kBoostUI,
                                    {{"BoostUI.Coin", On<BoostUI, &BoostUI::Coin>()},
                                     {"BoostUI.Ad", On<BoostUI, &BoostUI::Ad>()},
                                     {"BoostUI.Play", On<BoostUI, &BoostUI::Play>()}});
#endif
#ifdef VORREL_BUILD_CONTINUE
  ui->continueUI = BuildContinueUI(s, root);
#else
  ui->continueUI = ContinueStub(s, root);
#endif
#ifdef VORREL_BUILD_PAUSE
  ui->pauseUI = BuildPauseUI(s, root);
#else
  ui->pauseUI = StubScreen<PauseUI>(s, root, UIManager::kPauseUI,
                                    {{"PauseUI.Exit", On<PauseUI, &PauseUI::Exit>()},
                                     {"PauseUI.Replay", On<PauseUI, &PauseUI::Replay>()},
                                     {"PauseUI.Home", On<PauseUI, &PauseUI::Home>()},
                                     {"PauseUI.Sfx", On<PauseUI, &PauseUI::Sfx>()},
                                     {"PauseUI.Bgm", On<PauseUI, &PauseUI::Bgm>()},
                                     {"PauseUI.Vib", On<PauseUI, &PauseUI::Vib>()}});
#endif
#ifdef VORREL_BUILD_REVIVE
  ui->reviveUI = BuildReviveUI(s, root);
#else
  ui->reviveUI = StubScreen<ReviveUI>(s, root, UIManager::kReviveUI,
                                      {{"ReviveUI.CoinRevive", On<ReviveUI, &ReviveUI::CoinRevive>()},
                                       {"ReviveUI.AdRevive", On<ReviveUI, &ReviveUI::AdRevive>()},
                                       {"ReviveUI.Exit", On<ReviveUI, &ReviveUI::Exit>()}});
#endif
#ifdef VORREL_BUILD_RESULT
  ui->resultUI = BuildResultUI(s, root);
#else
  ui->resultUI = StubScreen<ResultUI>(s, root, UIManager::kResultUI,
                                      {{"ResultUI.Replay", On<ResultUI, &ResultUI::Replay>()},
                                       {"ResultUI.Exit", On<ResultUI, &ResultUI::Exit>()},
                                       {"ResultUI.Adbtn", On<ResultUI, &ResultUI::Adbtn>()},
                                       {"ResultUI.Record", On<ResultUI, &ResultUI::Record>()},
                                       {"ResultUI.Rank", On<ResultUI, &ResultUI::Rank>()},
                                       {"ResultUI.ShareBtn", On<ResultUI, &ResultUI::ShareBtn>()}});
#endif
#ifdef VORREL_BUILD_REWARD
  ui->rewardUI = BuildRewardUI(s, root);
#else
  ui->rewardUI = StubScreen<RewardUI>(s, root, "RewardUI",
                                      {{"RewardUI.FreeBtn", On<RewardUI, &RewardUI::FreeBtn>()},
                                       {"RewardUI.AdBtn", On<RewardUI, &RewardUI::AdBtn>()}});
#endif
#ifdef VORREL_BUILD_RECORD
  ui->recordUI = BuildRecordUI(s, root);
#else
  ui->recordUI = StubScreen<RecordUI>(s, root, UIManager::kRecordUI,
                                      {{"RecordUI.Exit", On<RecordUI, &RecordUI::Exit>()},
                                       {"RecordUI.ShareBtn", On<RecordUI, &RecordUI::ShareBtn>()}});
#endif
#ifdef VORREL_BUILD_COINSHOP
  ui->coinShopUI = BuildCoinShopUI(s, root);
#else
  ui->coinShopUI = StubScreen<CoinShopUI>(
      s, root, UIManager::kCoinShopUI,
      {{"CoinShopUI.PurchaseFreeCoin", On<CoinShopUI, &CoinShopUI::PurchaseFreeCoin>()},
       {"CoinShopUI.Exit", On<CoinShopUI, &CoinShopUI::Exit>()}});
#endif
#ifdef VORREL_BUILD_RATE
  ui->rateUI = BuildRateUI(s, root);
#else
  ui->rateUI = StubScreen<RateUI>(s, root, UIManager::kRateUI,
                                  {{"RateUI.Rate", On<RateUI, &RateUI::Rate>()},
                                   {"RateUI.Exit", On<RateUI, &RateUI::Exit>()}});
#endif
#ifdef VORREL_BUILD_EXIT
  ui->exitUI = BuildExitUI(s, root);
#else
  ui->exitUI = StubScreen<ExitUI>(s, root, UIManager::kExitUI,
                                  {{"ExitUI.Stay", On<ExitUI, &ExitUI::Stay>()},
                                   {"ExitUI.Exit", On<ExitUI, &ExitUI::Exit>()}});
#endif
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
  WireStubFields(*ui);
  BindOperations(*ui);
  // The board's sound service plays the effect and keeps the record the simulator reports.
  ScreenLinks::Current().sfxPlay = [](const std::string& name) { BoardServices::Sfx(name); };
}

}  // namespace app
