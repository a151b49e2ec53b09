/*
 * Builds a headless scene of game-end screens for a test and lets the test drive them by direct
 * calls. SetUp creates the managers, then the screens with their parts, then provides the fakes,
 * and last boots the runner and wipes what start-up left behind. The fake controller, sounds, HUD
 * and title recorder append to one shared list, so a test can check the order of calls across
 * them. Tests set coins and ad results, open a screen through the stack, call its methods, then
 * read labels, active flags, the stack and the list.
 */
#pragma once
// A small scene of the screens around a game: the screen stack, the player data, the economy,
// the sequence registry, ads, settings and every screen of a game's end, with a stand-in game
// controller that keeps the controller's state and records its calls. The screens' labels are
// plain texts the tests read.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/GameProgressManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "screens/outreach/RateUI.h"
#include "platform/GameObject.h"
#include "platform/HeadlessRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/BoostUI.h"
#include "screens/CoinShopUI.h"
#include "screens/GameControl.h"
#include "screens/PauseUI.h"
#include "screens/RecordUI.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/RewardUI.h"
#include "screens/ScreenParts.h"
#include "screens/TitleAccountOnManagers.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/GameSettingManager.h"
#include "services/SequenceManager.h"
#include "fakes/FakeHud.h"
#include "fakes/FakeScreenInit.h"
#include "fakes/FakeSounds.h"

using Names = std::vector<std::string>;

// The game controller's side, as GameManager keeps it; each operation does what the controller
// does to the screens and the game fields, and is recorded in `calls`.
struct FakeGame : GameControl {
  GameState state = GameState::NONE, previous = GameState::NONE;
  GameMode mode = GameMode::NORMAL;
  // Tests read and write these directly; for example, reviveCount going from 0 to 1 shows that a
  // revive was granted.
  int score = 0, reviveCount = 0, bestScoreInit = 0;
  // showAd starts true and goes false in ShowAdDelay; nothing in this fake turns it back on, so a
  // test that needs it again sets it by hand.
  bool nextBlock = false, bestScoreFlag = false, collectionFlag = false, showAd = true;
  // Borrowed from the fixture, which owns the list. While it is null, Call drops the name, so the
  // fake also runs without a recorder.
  Names* calls = nullptr;
  UIManager* ui = nullptr;  // the revive's tap-to-continue overlay opens on it

  void Call(const std::string& name) {
    if (calls) calls->push_back(name);
  }

  GameState State() const override { return state; }
  GameState PreviousState() const override { return previous; }
  // Play, HoldForCountdown and GiveUp change the state without recording a call or moving the old
  // value into previous, so a test that needs a certain previous state sets it itself.
  void Play() override { state = GameState::FIRSTSHOOT; }
  void HoldForCountdown() override { state = GameState::PAUSE; }
  void GiveUp() override { state = GameState::GAMEOVER; }
  GameMode Mode() const override { return mode; }
  int Score() const override { return score; }
  int ReviveCount() const override { return reviveCount; }
  int BestScoreInit() const override { return bestScoreInit; }
  bool NextBlock() const override { return nextBlock; }
  void SetNextBlock(bool on) override { nextBlock = on; }
  bool BestScoreFlag() const override { return bestScoreFlag; }
  void SetBestScoreFlag(bool on) override { bestScoreFlag = on; }
  bool CollectionFlag() const override { return collectionFlag; }
  void SetCollectionFlag(bool on) override { collectionFlag = on; }
  bool ShowAdAllowed() const override { return showAd; }
  // The number goes into the name as given, with no upper limit: 7 gives "hex/7" and 25 gives
  // "hex/25".
  std::string BlockSprite(int num) const override { return "hex/" + std::to_string(num); }
  void ShowTouchHint() override { Call("ShowTouchHint"); }

  void GameStart() override { Call("GameStart"); }
  // Resets the round but keeps mode, bestScoreInit, bestScoreFlag, collectionFlag and showAd, so a
  // second round in the same test still sees their old values.
  void ClearGame() override {
    Call("ClearGame");
    // Another mode leaves the saved progress alone. The Instance check lets the fake run in a
    // scene that has no progress manager.
    if (mode == GameMode::NORMAL && GameProgressManager::Instance) GameProgressManager::Instance->ClearProgress();
    state = previous = GameState::NONE;
    score = reviveCount = 0;
    nextBlock = false;
  }
  void RetryGame() override { Call("RetryGame"); }
  void EndGame() override { Call("EndGame"); }
  // Leaves the game paused with SHOOT as the previous state and the continue screen opened. ui is
  // used unchecked, so it must be set first. The count has no limit here, so a revive granted
  // twice shows up as 2.
  void ReviveGame() override {
    Call("ReviveGame");
    state = GameState::PAUSE;
    previous = GameState::SHOOT;
    ++reviveCount;
    ui->Open(ScreenId::Continue);
  }
  void SaveProgress() override { Call("SaveProgress"); }
  void ShowAdDelay() override {
    Call("ShowAdDelay");
    showAd = false;
  }
};

struct GameScreens : ::testing::Test {
  // The order matters: Wire is given dereferenced pointers, so the managers must exist before the
  // screens that receive them, and a parent object before its parts.
  void SetUp() override {
    engine::Scene& scene = runner.scene();
    canvas = scene.CreateObject("Canvas");
    ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    data = scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    auto* backend = scene.CreateObject("BackendManager")->AddComponent<BackendManager>();
    progress = scene.CreateObject("GameProgressManager")->AddComponent<GameProgressManager>();
    sequences = scene.CreateObject("SequenceManager")->AddComponent<SequenceManager>();
    auto* settings = scene.CreateObject("GameSettingManager")->AddComponent<GameSettingManager>();
    ads = scene.CreateObject("AdManager")->AddComponent<AdManager>();

    // IntroUI, GameUI, ContinueUI, RankUI and ItemShopUI get no screen component here; they are
    // bare objects to be opened and named. TitleUI, RecordUI and RateUI get theirs further down.
    ui->titleUI = Screen("TitleUI");
    ui->introUI = Screen("IntroUI");
    ui->gameUI = Screen("GameUI");
    ui->continueUI = Screen("ContinueUI");
    ui->recordUI = Screen("RecordUI");
    ui->rankUI = Screen("RankUI");
    ui->itemShopUI = Screen("ItemShopUI");
    ui->rateUI = Screen("RateUI");

    ui->pauseUI = Screen("PauseUI");
    pause = ui->pauseUI->AddComponent<PauseUI>();
    pause->Wire({*ui, *settings, *sequences});
    pause->Lock = Part(ui->pauseUI, "Lock");
    pause->sfxBtn = SwitchButton(ui->pauseUI, "Sfx");
    pause->sfxImg = {"sfx/on", "sfx/on-pressed", "sfx/off", "sfx/off-pressed"};
    pause->homeBtn = SwitchButton(ui->pauseUI, "Home");
    pause->homeSprite = {"home", "home-pressed", "home/tm", "home/tm-pressed"};

    ui->reviveUI = Screen("ReviveUI");
    revive = ui->reviveUI->AddComponent<ReviveUI>();
    revive->Wire({*ui, *data, *backend, *sequences});
    revive->coinTxt = Label(ui->reviveUI, "Coin");
    revive->currentScoreTxt = Label(ui->reviveUI, "Score");
    revive->bestScoreTxt = Label(ui->reviveUI, "Best");
    revive->reviveCoinTxt = Label(ui->reviveUI, "Price");
    revive->adBtn = Part(ui->reviveUI, "Ad");

    ui->resultUI = Screen("ResultUI");
    result = ui->resultUI->AddComponent<ResultUI>();
    result->Wire({*ui, *data, *backend, *sequences});
    result->coinTxt = Label(ui->resultUI, "Coin");
    result->rankTxt = Label(ui->resultUI, "Rank");
    result->bestScoreTxt = Label(ui->resultUI, "Best");
    result->scoreTxt = Label(ui->resultUI, "Score");
    result->adBtn = Part(ui->resultUI, "Ad");
    result->adIcon = Part(ui->resultUI, "AdIcon")->AddComponent<engine::Image>();
    result->rankObj = Part(ui->resultUI, "RankGroup");
    result->scoreParent = &Part(ui->resultUI, "ScoreGroup")->transform();
    rate = ui->rateUI->AddComponent<RateUI>();

    ui->rewardUI = Screen("RewardUI");
    reward = ui->rewardUI->AddComponent<RewardUI>();
    reward->Wire({*ui, *data, *backend, *sequences});
    reward->bestScore = Part(ui->rewardUI, "BestScore");
    // The crown and the score label hang under BestScore, and the block picture with its number
    // under Collection, so hiding either group hides its contents too.
    reward->crownRectTran = &Part(reward->bestScore, "Crown")->transform();
    reward->bestScoreTxt = Label(reward->bestScore, "Score");
    reward->collectNumber = Part(ui->rewardUI, "Collection");
    reward->hexagonImg = Part(reward->collectNumber, "Block")->AddComponent<engine::Image>();
    reward->hexagonRectTran = &reward->hexagonImg->transform();
    reward->hexagonTxtTmp = Label(reward->collectNumber, "Number");
    reward->ps2 = &Part(ui->rewardUI, "Effect")->transform();
    // One index ties a claim button, its amount label and its transform together: i = 1 fills slot
    // 1 of the three arrays from the object "Claim1".
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* button = Part(ui->rewardUI, "Claim" + std::to_string(i));
      reward->coinButton[i] = button->AddComponent<engine::Button>();
      reward->coinText[i] = Label(button, "Amount");
      reward->coinTran[i] = &button->transform();
    }
    // The arrival point sits under GameUI rather than RewardUI, so GameUI has to be created before
    // this line.
    reward->coinArrivePoint = &Part(ui->gameUI, "CoinCounter")->transform();
    reward->moveCoin = Part(ui->rewardUI, "MoveCoin")->AddComponent<engine::Image>();

    ui->boostUI = Screen("BoostUI");
    boost = ui->boostUI->AddComponent<BoostUI>();
    boost->Wire({*ui, *data, *backend, *sequences});
    boost->panel = Part(ui->boostUI, "Panel");
    boost->coin = Part(boost->panel, "Coin");
    boost->ad = Part(boost->panel, "Ad");
    boost->check = Part(boost->panel, "Check");
    boost->checkRectTran = &boost->check->transform();

    ui->coinShopUI = Screen("CoinShopUI");
    coinShop = ui->coinShopUI->AddComponent<CoinShopUI>();
    coinShop->Wire({*ui, *data, *backend, *sequences});
    coinShop->coinTxt = Label(ui->coinShopUI, "Coin");
    coinShop->coinFree = Part(ui->coinShopUI, "Free");
    coinShop->scrollTrns = &Part(ui->coinShopUI, "Content")->transform();

    record = ui->recordUI->AddComponent<RecordUI>();
    record->Wire({*ui, *data, *backend, *sequences});
    record->playTxt = Label(ui->recordUI, "Play");
    record->coinTxt = Label(ui->recordUI, "Coin");

    // The fakes share this one list, which keeps the order of calls between them and not just
    // within one.
    game.calls = &calls;
    game.ui = ui;
    scene.Provide<GameControl>(game);
    sounds.calls = &calls;
    // The prefix tells sounds from other calls: closing the coin shop over the title gives "Sfx
    // Button Exit", then "TitleUI.Init".
    sounds.prefix = "Sfx ";
    scene.Provide<Sounds>(sounds);
    hud.calls = &calls;
    scene.Provide<Hud>(hud);
    auto* titleInit = ui->titleUI->AddComponent<FakeScreenInit>();
    titleInit->calls = &calls;
    titleInit->name = "TitleUI.Init";
    // Behind the recorded Init: the records' return sets its activation.
    title = ui->titleUI->AddComponent<TitleUI>();
    // The account side is wired first, because the title receives a reference to it in the next
    // call.
    auto* account = ui->gameObject()->AddComponent<TitleAccountOnManagers>();
    account->Wire({*ui, *data, *backend, *sequences});
    title->Wire({*ui, *data, *backend, *sequences}, *account);

    // Components, wiring and provided services are in place before the boot. The clearing comes
    // after the first tick, so tests can compare the whole stack and call list exactly.
    runner.Boot();
    runner.Tick();
    ui->uiList.clear();  // the start-up's title and intro cover play no part here
    calls.clear();
  }

  // Screens start switched off, so a test has to open one before it counts as shown.
  engine::GameObject* Screen(const std::string& name) {
    engine::GameObject* o = runner.scene().CreateObject(name, canvas);
    o->SetActive(false);
    return o;
  }
  // Unlike Screen, this leaves the active state as the scene creates it.
  engine::GameObject* Part(engine::GameObject* parent, const std::string& name) {
    return runner.scene().CreateObject(name, parent);
  }
  engine::Text* Label(engine::GameObject* parent, const std::string& name) {
    return Part(parent, name)->AddComponent<engine::Text>();
  }
  // The image sits on the button's own object and is its target graphic, so a test can reach both
  // from the returned button.
  engine::Button* SwitchButton(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = Part(parent, name);
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = o->AddComponent<engine::Image>();
    return button;
  }
  // The name is copied but the fixture is captured by pointer, so the returned function must not
  // outlive the test.
  std::function<void()> Record(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
  // Matches the full name at any position and ignores order and repeats; compare `calls` itself
  // when those matter.
  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }

  int Coins() const { return data->gameData.coin.GetInt(); }
  // Writes the player data directly, past the economy, and updates no label; call it before a
  // screen's Init when the label is to show the amount.
  void SetCoins(int coins) { data->gameData.coin.SetInt(coins); }
  // Opens `screen` as its opener does (switched on through the stack).
  void Open(engine::GameObject* screen) { UIExtension::ActivateUI(screen); }

  FakeSounds sounds;
  FakeHud hud;
  engine::HeadlessRunner runner;
  engine::Scene& scene() { return runner.scene(); }
  engine::GameObject* canvas = nullptr;
  // These pointers are null until SetUp fills them. They refer to objects made in the runner's
  // scene, and the fixture does not delete them.
  UIManager* ui = nullptr;
  TitleUI* title = nullptr;
  GameDataManager* data = nullptr;
  GameProgressManager* progress = nullptr;
  AdManager* ads = nullptr;
  SequenceManager* sequences = nullptr;
  PauseUI* pause = nullptr;
  ReviveUI* revive = nullptr;
  ResultUI* result = nullptr;
  RateUI* rate = nullptr;
  RewardUI* reward = nullptr;
  BoostUI* boost = nullptr;
  CoinShopUI* coinShop = nullptr;
  RecordUI* record = nullptr;
  FakeGame game;
  Names calls;
};
