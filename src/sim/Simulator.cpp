#include "sim/Simulator.h"

#include "online/BackendManager.h"
#include "sim/SimBackend.h"
#include "sim/TournamentOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/App.h"
#include "app/Controls.h"
#include "screens/online/AvatarUI.h"
#include "platform/ui/InputField.h"
#include "data/EncDec.h"
#include "outreach/AdLog.h"
#include "data/Extentions.h"
#include "outreach/AdManager.h"
#include "outreach/NativeAdManager.h"
#include "platform/OpenLink.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "screens/rewards/DailyUI.h"
#include "screens/rewards/WeeklyDay.h"
#include "screens/rewards/WeeklyUI.h"
#include "services/TmpLocalization.h"
#include "screens/ResultUI.h"
#include "screens/ReviveUI.h"
#include "screens/UIManager.h"
#include "board/BoardServices.h"
#include "data/GameDataManager.h"
#include "data/GameProgressManager.h"
#include "board/GameManager.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/ItemScreens.h"
#include "board/Shooter.h"
#include "platform/HeadlessRunner.h"
#include "platform/Random.h"
#include "platform/ShareSheet.h"
#include "platform/store/FilePreferenceStore.h"
#include "services/SoundManager.h"
#include "sim/JournalStore.h"
#include "sim/SimOutreach.h"

namespace sim {

namespace {

using nlohmann::json;

const char* StateName(GameState s) {
  switch (s) {
    case GameState::NONE: return "NONE";
    case GameState::FIRSTSHOOT: return "FIRSTSHOOT";
    case GameState::SHOOT: return "SHOOT";
    case GameState::CHECK: return "CHECK";
    case GameState::EFFECT: return "EFFECT";
    case GameState::ITEM: return "ITEM";
    case GameState::PAUSE: return "PAUSE";
    case GameState::REVIVE: return "REVIVE";
    case GameState::GAMEOVER: return "GAMEOVER";
  }
  return "NONE";
}

class Simulation {
 public:
  // New games in a row without a shot before autoplay gives up.
  static constexpr int kIdleGames = 3;

  Simulation(const Scenario& s, const std::string& dataDir, const std::string& journal, const RemoteServer* remote)
      : m_Scenario(s),
        m_DataDir(dataDir),
        m_JournalPath(journal),
        m_Backend(s, dataDir, remote),
        m_Random(s.seed ^ 0x9e3779b97f4a7c15ull) {
    if (s.clock) {
      m_WallUtc = s.clock->start;
      m_UtcOffset = s.clock->utcOffsetSeconds;
    }
    OpenStore();
    engine::PreferenceStore& prefs = Prefs();
    engine::ShareSheet::Clear();
    engine::OpenLink::Clear();
    for (const PrefSetup& p : s.prefs) {
      if (p.text)
        prefs.SetString(p.key, *p.text);
      else
        prefs.SetInt(p.key, p.number);
    }
    // Unless the scenario plays a new player, the lesson is behind the player.
    if (s.player && s.player->tutorial)
      prefs.SetString(GameDataManager::kTutorialKey, *s.player->tutorial ? "True" : "False");
    else if (!prefs.HasKey(GameDataManager::kTutorialKey)) prefs.SetString(GameDataManager::kTutorialKey, "True");
    if (const std::optional<SimBackend::DeviceLogin> device = m_Backend.Device()) {
      prefs.SetString(BackendManager::pf_id, device->accountId);
      if (!device->guestId.empty()) prefs.SetString(BackendManager::kGuestKey, EncDec::Encrypt(device->guestId));
    }
    BootScene();
    if (s.player) StorePlayer(*s.player);
  }

  void Play() {
    if (m_Scenario.start == "title" && !m_Scenario.board) {
      RunStartUp();
    } else {
      StartGame();
      if (m_Scenario.board) LayBoard(*m_Scenario.board);
      if (m_Scenario.launcher) SetLauncher(*m_Scenario.launcher);
      if (m_Scenario.board || m_Scenario.launcher) m_Gm->SetUpState(GameState::SHOOT);
    }
    Runner().Tick();
    for (const Step& step : m_Scenario.steps) RunStep(step);
  }

  json Board() const {
    json board = json::array();
    std::vector<BoardBlock> blocks = m_Gm->RestingBlocks();
    std::sort(blocks.begin(), blocks.end(), [](const BoardBlock& a, const BoardBlock& b) { return a.index < b.index; });
    for (const BoardBlock& b : blocks) board.push_back({{"index", b.index}, {"num", b.num}, {"coin", b.hasCoin}});
    return board;
  }
  json Launcher() const {
    return {{"current", m_Shooter->currentNum},
            {"next", m_Shooter->nextNum},
            {"numRange", m_Shooter->numRange},
            {"coin", m_Shooter->hasCoin}};
  }

  json Output() const {
    const engine::Scene& scene = Scene();
    const UIManager& ui = scene.Get<UIManager>();
    const ItemScreens& items = scene.Get<ItemScreens>();
    json out;
    out["state"] = StateName(m_Gm->State());
    out["mode"] = m_Gm->Mode() == GameMode::TOURNAMENT ? "TOURNAMENT" : "NORMAL";
    out["score"] = m_Gm->Score();
    out["bestScore"] = m_Gm->Services().BestScore();
    out["coins"] = m_Gm->Services().Coins();
    out["hammer"] = m_Gm->HammerCount();
    out["changer"] = m_Gm->ChangerCount();
    out["tutorialDone"] = m_Gm->TutorialDone();
    out["tutorialPlay"] = m_Gm->TutorialPlay();
    out["praise"] = m_Gm->Lesson().goodjob && m_Gm->Lesson().goodjob->activeInHierarchy();
    out["tutorialInfo"] = m_Gm->Lesson().g_tutorialInfo && m_Gm->Lesson().g_tutorialInfo->activeInHierarchy();
    {
      // The real screens when the stack has them (their own buttons close them without the
      // items' record knowing); the items' record otherwise.
      const auto open = [&ui](engine::GameObject* UIManager::*screen, bool standIn) {
        return ui.*screen ? (ui.*screen)->activeSelf() : standIn;
      };
      static const char* const kPanels[] = {"none", "hammer", "number"};
      const bool panel = open(&UIManager::itemInfoUI, items.itemPanel() != ItemScreens::Panel::None);
      out["itemPanel"] = panel ? kPanels[static_cast<int>(items.itemPanel())] : "none";
      out["itemShop"] = open(&UIManager::itemShopUI, items.itemShopOpen());
      out["numberSelect"] = open(&UIManager::numberSelectUI, items.numberSelectOpen());
      out["continue"] = open(&UIManager::continueUI, items.continueShown());
    }
    out["board"] = Board();
    out["launcher"] = Launcher();
    out["lastRow"] = m_Gm->Places().m_Map ? m_Gm->Places().m_Map->lastRow : 0;
    out["combos"] = m_Gm->Turn().turnCombos();
    out["sounds"] = Sounds();
    out["reviveCount"] = m_Gm->ReviveCount();
    // The price the revive offer showed last, and the result's count-up as it stands.
    out["revivePrice"] = scene.Get<ReviveUI>().reviveCoin;
    out["resultCount"] = scene.Get<ResultUI>().countValue();
    out["screens"] = ui.uiList;
    out["rewards"] = m_Gm->RewardsShown();
    out["stored"] = Stored();
    json keys = json::array();
    for (const auto& [key, value] : out["stored"].items()) keys.push_back(key);
    out["storedKeys"] = keys;
    out["events"] = m_Events;
    out["quit"] = m_Runner->scene().quitRequested();
    out["adLog"] = AdLogOutput();
    json native = json::array();
    const NativeAdManager& nativeAds = scene.Get<NativeAdManager>();
    for (int place = 0; place < NativeAdManager::kPlaces; ++place) native.push_back(nativeAds.Shows(place));
    out["native"] = native;
    json startUp = json::array();
    for (const AdManager::StepRun& step : scene.Get<AdManager>().startUpRan)
      startUp.push_back({{"step", step.name}, {"at", std::round(step.at * 1000) / 1000}});
    out["startUp"] = startUp;
    out["links"] = engine::OpenLink::Opened();
    out["round"] = m_Gm->Round();
    out["trophy"] = scene.Get<GameDataManager>().pfData.trophy;
    m_Backend.Output(m_Runner->scene(), out);
    out["daily"] = Daily();
    out["weekly"] = Weekly();
    out["counters"] = scene.Get<WeeklyUI>().countsShown;
    OutreachOutput(m_Runner->scene(), out);
    TournamentOutput(m_Runner->scene(), out);
    return out;
  }

  // The daily screen as it stands.
  json Daily() const {
    const DailyUI& daily = Scene().Get<DailyUI>();
    const bool counting = daily.timer && daily.timer->activeSelf();
    return {{"count", daily.count},
            {"day", daily.day},
            // In hundredths, as the bar's steps are written (0.33, 0.66).
            {"fill", daily.slider ? std::round(daily.slider->fillAmount * 100.0) / 100.0 : 0.0},
            {"adButton", daily.adBtn && daily.adBtn->activeSelf()},
            {"countdown", counting ? json(daily.CountdownText()) : json(nullptr)},
            {"offerKey", daily.OfferKey().empty() ? json(nullptr) : json(daily.OfferKey())}};
  }

  // The weekly streak in memory, the last check's outcome and the screen's cells.
  json Weekly() const {
    const GameDataManager& data = Scene().Get<GameDataManager>();
    json cells = json::array();
    for (const WeeklyDay* day : Scene().Get<WeeklyUI>().weeklyDays)
      if (day) cells.push_back({{"key", day->m_txt ? day->m_txt->key : ""}, {"box", day->box && day->box->activeSelf()}});
    return {{"weekendStartDay", data.weeklyData.weekendStartDay},
            {"weekendGet", data.weeklyData.weekendGet},
            {"resultDay", data.resultDay},
            {"opened", data.weeklyOpened},
            {"cells", cells}};
  }

 private:
  json AdLogOutput() const {
    json log = json::array();
    for (const AdLog::Entry& e : Scene().Get<AdLog>().entries()) {
      json entry = {{"unit", e.unit}, {"event", e.event}, {"at", e.at}};
      if (e.retryIn) entry["retryIn"] = *e.retryIn;
      log.push_back(entry);
    }
    return log;
  }

  // The house ad services as the scenario sets them.
  engine::ads::HouseAdSettings AdSettings() const {
    if (!m_Scenario.ads) return app::AppOptions::NoFill();
    engine::ads::HouseAdSettings ads;
    ads.fill = m_Scenario.ads->fill;
    ads.loadSeconds = m_Scenario.ads->loadSeconds;
    ads.viewer = m_Scenario.ads->watchToEnd ? engine::ads::HouseAdSettings::Viewer::WatchToEnd
                                            : engine::ads::HouseAdSettings::Viewer::CloseEarly;
    ads.seed = m_Scenario.seed;
    return ads;
  }

  // Written into the player data and saved before the game starts.
  void StorePlayer(const PlayerSetup& p) {
    GameDataManager& store = Scene().Get<GameDataManager>();
    if (p.weekly) {
      WeeklyData& weekly = store.weeklyData;
      if (p.weekly->collected) {
        CollectedToday(weekly);
      } else {
        weekly.weekendStartDay = p.weekly->weekendStartDay;
        weekly.weekendGet = p.weekly->weekendGet;
      }
      store.SaveWeeklyData();
    }
    if (p.daily) {
      Prefs().SetInt(DailyUI::PPKEY_DAY, p.daily->day);
      Prefs().SetInt(DailyUI::PPKEY_DAILYCOUNT, p.daily->count);
    }
    store.wallet.Set(p.coin, p.hammer, p.changer);
    if (p.bestScore) store.gameData.bestScore.SetInt(*p.bestScore);
    store.SaveGameData();
  }

  // The resting blocks of the game; a game waiting for its first shot then waits for a shot.
  void LayBoard(const std::vector<BlockSetup>& board) {
    std::vector<BoardBlock> blocks;
    for (const BlockSetup& b : board) blocks.push_back({b.index, b.num, b.coin, HexagonState::NONE});
    m_Gm->SetUpBoard(blocks);
    if (m_Gm->State() == GameState::FIRSTSHOOT) m_Gm->SetUpState(GameState::SHOOT);
  }

  // The effects asked for by the earlier scenes of the run, then by this one.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds = m_Sounds;
    if (m_Runner) {
      const std::vector<std::string>& asked = Scene().Get<SoundManager>().asked;
      sounds.insert(sounds.end(), asked.begin(), asked.end());
    }
    return sounds;
  }

  engine::PreferenceStore& Prefs() const {
    return m_Journal ? static_cast<engine::PreferenceStore&>(*m_Journal) : *m_Store;
  }

  // The store as the data folder holds it. Writes still on their way land first, as the few
  // milliseconds they take would let them before a kill that comes "right after".
  void OpenStore() {
    m_Journal.reset();
    m_Store.reset();
    m_Store = std::make_unique<engine::FilePreferenceStore>(m_DataDir, engine::FilePreferenceStore::kDefaultFileName,
                                                            BackendManager::IdentityKeys());
    if (!m_JournalPath.empty()) m_Journal = std::make_unique<JournalStore>(*m_Store, m_JournalPath);
  }

  // A streak that started today, today's reward taken.
  void CollectedToday(WeeklyData& weekly) const {
    weekly.weekendStartDay = Extentions::GetCurrentDay(m_Runner->clock());
    weekly.weekendGet = 1;
  }

  // The scene's wall clock, kept for the next scene of the run (a restart does not turn the
  // clock back).
  void KeepWallClock() {
    if (m_Runner) m_WallUtc = m_Runner->clock().UtcNow();
  }

  // A fresh scene on the same preferences: the app closed and started again.
  void BootScene() {
    m_Sounds = Sounds();
    KeepWallClock();
    m_Runner.reset();
    m_Runner = std::make_unique<engine::HeadlessRunner>(&Prefs());
    // The wall clock goes on from where the scene before left it: a restart turns no time back.
    Runner().clock().SetUtc(m_WallUtc);
    Runner().clock().SetOffset(m_UtcOffset);
    Runner().beforeFrame = [this] {
      m_Backend.SyncClock(Runner().clock().UtcNow());
      m_Backend.Settle();
    };
    app::AppOptions options;
    options.dataDir = m_DataDir;
    m_Backend.Prepare(options);
    options.language = m_Scenario.lang;
    options.seed = m_Scenario.seed;
    options.ads = AdSettings();
    app::BuildScene(Runner().scene(), options);
    Runner().scene().random().Seed(m_Scenario.seed);
    Runner().Boot();
    engine::Scene& scene = Scene();
    m_Gm = &scene.Get<GameManager>();
    m_Shooter = &scene.Get<Shooter>();
    if (m_RewardedAds) scene.Get<AdManager>().SetRewardedAvailable(true);
    // Without a stored weekly record the streak counts as collected today, so the weekly screen
    // opens only where a scenario gives the record.
    if (!Prefs().HasKey(GameDataManager::kWeeklyKey)) CollectedToday(scene.Get<GameDataManager>().weeklyData);
  }

  // The start-up runs until the intro cover has closed and the title is up (or the waiting push
  // notice its initialisation opened in its place), or the tutorial game has started.
  void RunStartUp() {
    const UIManager& ui = Scene().Get<UIManager>();
    const auto up = [](const engine::GameObject* screen) { return screen && screen->activeSelf(); };
    const bool done = Runner().RunUntil(
        [&] {
          return !up(ui.introUI) && (m_Gm->TutorialPlay() || up(ui.titleUI) || up(ui.noticeUI));
        },
        kStartUpLimit);
    if (!done) m_Events.push_back("start-up: the title screen never came up");
  }

  // The login screen as the title's guarded buttons open it, then its guest or game-services
  // button (the manager's login directly while the scene has no such button); runs until the
  // login has ended and the intro cover is down.
  void Login(bool guest) {
    const UIManager& ui = Scene().Get<UIManager>();
    BackendManager& manager = Scene().Get<BackendManager>();
    if (ui.loginUI && !ui.loginUI->activeSelf()) Press("TitleUI.Rank", std::nullopt);
    if (ui.loginUI && !ui.loginUI->activeSelf()) {
      m_Events.push_back("login: the login screen did not open");
      return;
    }
    const std::string handler = guest ? "LoginUI.Guest" : "LoginUI.GameServices";
    if (!app::FindControls(Runner().scene(), handler, std::nullopt).empty()) {
      Press(handler, std::nullopt);
    } else {
      if (guest)
        manager.GuestLogin();
      else
        manager.SignInGameServices();
      Runner().Tick();
    }
    WaitForLogin("login");
  }

  void WaitForLogin(const std::string& what) {
    const UIManager& ui = Scene().Get<UIManager>();
    const BackendManager& manager = Scene().Get<BackendManager>();
    const bool done = Runner().RunUntil(
        [&] { return manager.EndLogin() && !(ui.introUI && ui.introUI->activeSelf()); }, kStartUpLimit);
    if (!done) m_Events.push_back(what + ": the login never ended");
  }

  // The avatar screen's nickname input emptied, focused and `text` typed into it through the
  // ordinary text input (its character limit applies).
  void TypeNickname(const std::string& text) {
    engine::InputField* field = Scene().Get<AvatarUI>().nicknameIntput;
    if (!field || !field->gameObject()->activeInHierarchy()) {
      m_Events.push_back("nickname: the avatar screen is not shown");
      return;
    }
    field->SetText("");
    field->ActivateInputField();
    Runner().scene().input().TextInput(text);
    Runner().Tick();
  }

  // Taps the control bound to `handler` through the ordinary touch input. A control that is
  // missing, hidden, not interactable or covered by another takes nothing; the event says so.
  void Press(const std::string& handler, std::optional<int> arg) {
    if (handler == "TournamentUI.Play" || handler == "TournamentUI.Retry") m_Backend.ForgetScript();
    const std::vector<engine::Button*> controls = app::FindControls(Runner().scene(), handler, arg);
    std::string what = handler + (arg ? "(" + std::to_string(*arg) + ")" : "");
    engine::Button* shown = nullptr;
    for (engine::Button* b : controls)
      if (b->gameObject()->activeInHierarchy()) {
        shown = b;
        break;
      }
    // Of several shown controls of one handler (a screen's and a pop-up's over it), the one a
    // finger reaches.
    for (engine::Button* b : controls)
      if (b != shown && b->gameObject()->activeInHierarchy() && shown && !Reachable(*shown) && Reachable(*b)) {
        shown = b;
        break;
      }
    if (controls.empty()) {
      m_Events.push_back("press " + what + ": no such control");
    } else if (!shown) {
      m_Events.push_back("press " + what + ": hidden");
    } else if (!shown->IsInteractable()) {
      m_Events.push_back("press " + what + ": not interactable");
    } else {
      const auto* bound = shown->gameObject()->GetComponent<app::BoundHandler>();
      const int before = bound ? bound->clicks : 0;
      const int shares = engine::ShareSheet::OpenCount();
      Runner().TapObject(*shown->gameObject());
      if (bound && bound->clicks == before) m_Events.push_back("press " + what + ": covered");
      // What reached the platform's share sheet, by its subject.
      if (engine::ShareSheet::OpenCount() > shares && engine::ShareSheet::Last())
        m_Events.push_back("press " + what + ": shared \"" + engine::ShareSheet::Last()->subject + "\"");
    }
    Runner().Tick();
  }

  // A tap on the centre of the control lands on it (or on a part of it).
  bool Reachable(const engine::Button& control) {
    const engine::RectTransform& t = control.gameObject()->transform();
    const engine::Vec2 size = t.size(), pivot = t.pivot();
    const engine::Vec2 centre = t.LocalToCanvas({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    engine::Scene& scene = Runner().scene();
    for (const engine::GameObject* hit = scene.events().Raycast(scene, centre); hit; hit = hit->parent())
      if (hit == control.gameObject()) return true;
    return false;
  }

  // The preference keys present; encrypted records as their clear JSON.
  json Stored() const {
    enum class Kind { Encrypted, Text, Number };
    static const std::pair<const char*, Kind> kKeys[] = {
        {"data", Kind::Encrypted},    {"record", Kind::Encrypted},  {"pfdata", Kind::Encrypted},
        {"weekly", Kind::Encrypted},  {"progress", Kind::Encrypted}, {"rate", Kind::Text},
        {"tutorial", Kind::Text},     {"ratecount", Kind::Number},  {"day", Kind::Number},
        {"dailycount", Kind::Number}, {"push", Kind::Number},       {"sfx", Kind::Number},
        {"bgm", Kind::Number},        {"vib", Kind::Number},        {"pfid", Kind::Text},
        {"pfguest", Kind::Text},      {"pfChangeNick", Kind::Text}, {"pfoffdata", Kind::Text},
        {"pfoffdata2", Kind::Text},   {"pfpushtype", Kind::Text},   {"pfpushversion", Kind::Text},
        {"pfpushmessage", Kind::Text}, {"pfpushcoin", Kind::Text}};
    json out = json::object();
    for (const auto& [key, kind] : kKeys) {
      if (!Prefs().HasKey(key)) continue;
      if (kind == Kind::Number) {
        out[key] = Prefs().GetInt(key);
        continue;
      }
      const std::string text = Prefs().GetString(key);
      if (kind == Kind::Text) {
        out[key] = text;
        continue;
      }
      const std::optional<std::string> clear = EncDec::TryDecrypt(text);
      json parsed = clear ? json::parse(*clear, nullptr, false) : json(json::value_t::discarded);
      out[key] = parsed.is_discarded() ? json("unreadable") : parsed;
    }
    return out;
  }

  void StartGame() {
    if (m_Scenario.tournament) {
      m_Gm->ClearGame();
      m_Gm->SetMode(GameMode::TOURNAMENT);
      m_Gm->GameStart();
    } else {
      m_Gm->StartNormalGame();
    }
  }

  void SetLauncher(const LauncherSetup& l) {
    if (l.numRange) m_Shooter->numRange = *l.numRange;
    if (m_Shooter->nextNum == -1) m_Shooter->SetHexagon();
    if (l.current) m_Shooter->currentNum = *l.current;
    if (l.next) m_Shooter->nextNum = *l.next;
    if (l.coin) m_Shooter->hasCoin = *l.coin;
    m_Shooter->Init();
  }

  bool CanAim() const {
    return m_Gm->State() == GameState::FIRSTSHOOT || m_Gm->State() == GameState::SHOOT;
  }
  bool Lost() const {
    return m_Gm->GameEnded() || m_Gm->State() == GameState::GAMEOVER || m_Gm->State() == GameState::REVIVE;
  }

  // The aim is taken as a drag at that angle would take it; outside the aiming states the
  // launcher reads no touch, so nothing happens.
  void Aim(float degrees) {
    if (CanAim()) m_Shooter->AimAt(degrees);
  }

  // Releases the current aim; true when a block was fired. With `settle`, runs until the turn
  // has settled or the game ended.
  bool Release(bool settle) {
    if (!CanAim()) return false;
    const int turns = m_Gm->Turn().settledTurns();
    m_Shooter->Release();
    const bool fired = !CanAim();
    if (!fired || !settle) {
      Runner().Tick();
      return fired;
    }
    Runner().RunUntil(
        [&] {
          return m_Gm->Turn().settledTurns() > turns || Lost() || LessonSettled() ||
                 (!m_Gm->TutorialPlay() && m_Gm->State() != GameState::CHECK);
        },
        kSettleLimit);
    return true;
  }

  // The lesson does not end turns: a shot has settled once nothing moves and the lesson either
  // took the shot back (FIRSTSHOOT again) or shows its info panel.
  bool LessonSettled() const {
    if (!m_Gm->TutorialPlay() || m_Gm->AnyBlockBusy()) return false;
    return m_Gm->State() == GameState::FIRSTSHOOT ||
           (m_Gm->Lesson().g_tutorialInfo && m_Gm->Lesson().g_tutorialInfo->activeInHierarchy());
  }

  // A press and release on the cell's centre, through the ordinary touch input (the armed block
  // there takes it, if any).
  void TapCell(int index) {
    const MapPoint* cell = m_Gm->GetMapPoint(index);
    if (!cell) return;
    Runner().TapObject(*cell->gameObject());
  }

  // A tap on a button of the scene, as a touch would give it (nothing when it is hidden).
  void ClickButton(const std::string& name) {
    if (engine::GameObject* o = Runner().scene().FindObject(name))
      if (auto* b = o->GetComponent<engine::Button>()) b->Click();
    Runner().Tick();
  }

  bool AimReaches(int index) const {
    return m_Shooter->canShoot && m_Shooter->currentMapPoint && m_Shooter->currentMapPoint->index == index &&
           !m_Shooter->movePoint.empty() && !m_Shooter->currentMapPoint->m_Hexagon;
  }

  // Aims from straight up outwards in steps of a quarter degree until the target is `index`.
  void ShootAt(int index) {
    if (!CanAim()) return;
    for (int k = 0; k <= 2 * 279; ++k) {
      const float offset = 0.25f * static_cast<float>((k + 1) / 2);
      const float degrees = 90 + (k % 2 ? offset : -offset);
      if (degrees <= Shooter::kMinDegree || degrees >= Shooter::kMaxDegree) continue;
      m_Shooter->AimAt(degrees);
      if (AimReaches(index)) {
        Release(true);
        return;
      }
    }
    m_Shooter->ClearLine();
    throw ScenarioError("shootAt: no aim reaches cell " + std::to_string(index));
  }

  // Seeded random accepted aims; a lost game is cleared and a new one started. A game that
  // cannot be played on (three new games in a row without a shot) ends the step, with an event.
  void Autoplay(int shots) {
    int fired = 0, misses = 0, idleGames = 0;
    float waited = 0;
    const auto newGame = [&] {
      if (++idleGames > kIdleGames) return false;
      StartAutoplayGame();
      misses = 0;
      waited = 0;
      return true;
    };
    while (fired < shots) {
      if (Lost()) {
        // The end of a game finishes its own steps first (the revive offer or the result come
        // half a second later); a game still lost then is cleared and a new one started.
        Runner().RunUntil([&] { return !m_Gm->GameEnded(); }, 2);
        if (Lost() && !newGame()) break;
        Runner().Tick();
        continue;
      }
      if (!CanAim()) {
        // A screen or an effect holds the game; one that never lets go restarts it.
        Runner().Tick();
        waited += engine::HeadlessRunner::kStep;
        if (waited > kSettleLimit && !newGame()) break;
        continue;
      }
      waited = 0;
      // The game's own source: the same seed gives the same aims with every standard library.
      m_Shooter->AimAt(m_Random.Range(Shooter::kMinDegree + 0.5f, Shooter::kMaxDegree - 0.5f));
      const int turns = m_Gm->Turn().settledTurns();
      if (m_Shooter->canShoot && m_Shooter->currentMapPoint && Release(true)) {
        ++fired;
        misses = 0;
        idleGames = 0;
        if (m_Gm->Turn().settledTurns() > turns) JournalTurn();
      } else if (++misses > 500 && !newGame()) {
        break;
      }
    }
    if (fired < shots)
      m_Events.push_back("autoplay: stopped after " + std::to_string(fired) + " of " + std::to_string(shots) +
                         " shots, no game let a shot be fired");
  }

  // A new game as autoplay starts one: the stored game cleared, the boost offer's play taken.
  void StartAutoplayGame() {
    StartGame();
    TakeBoostPlay();
  }

  // The boost offer's play, when the new game opened the offer.
  void TakeBoostPlay() {
    const UIManager& ui = Scene().Get<UIManager>();
    if (ui.boostUI && ui.boostUI->activeSelf()) Press("BoostUI.Play", std::nullopt);
  }

  // The stored counters that only grow while autoplay plays.
  json Counters() const {
    json collection = json::array();
    for (int n : Scene().Get<GameDataManager>().recordData.collection) collection.push_back(n);
    const BoardServices& services = m_Gm->Services();
    return {{"bestScore", services.BestScore()}, {"coins", services.Coins()}, {"collection", collection}};
  }

  // A game that ended in the frame its last turn settled (the dead line) has already burst its
  // lowest blocks: that board is no settled turn's.
  void JournalTurn() {
    if (!m_Journal || Lost() || !GameProgressManager::ShouldSave(m_Gm->State(), m_Gm->TutorialPlay(), m_Gm->Mode()))
      return;
    json turn = Counters();
    turn["score"] = m_Gm->Score();
    turn["board"] = Board();
    turn["launcher"] = Launcher();
    m_Journal->Write("turn", turn);
    m_Journal->Flush();
  }

  void RunStep(const Step& step) {
    switch (step.kind) {
      case Step::Kind::Shoot:
        Aim(step.degrees);
        Release(true);
        break;
      case Step::Kind::ShootAt:
        ShootAt(step.index);
        break;
      case Step::Kind::Aim:
        Aim(step.degrees);
        Runner().Tick();
        break;
      case Step::Kind::Release:
        Release(false);
        break;
      case Step::Kind::Wait:
        Runner().RunSeconds(step.seconds);
        break;
      case Step::Kind::Back:
        Runner().PressBack();
        break;
      case Step::Kind::Launcher:
        SetLauncher(step.launcher);
        Runner().Tick();
        break;
      case Step::Kind::Autoplay:
        Autoplay(step.shots);
        break;
      case Step::Kind::Press:
        Press(step.handler, step.arg);
        break;
      case Step::Kind::Background:
        Runner().scene().SendApplicationPause(step.on);
        Runner().Tick();
        break;
      case Step::Kind::Restart:
        BootScene();
        RunStartUp();
        break;
      case Step::Kind::Kill:
        // No pause notice, and only what reached the data folder survives.
        KeepWallClock();
        m_Runner.reset();
        OpenStore();
        BootScene();
        RunStartUp();
        break;
      case Step::Kind::Board:
        LayBoard(step.board);
        Runner().Tick();
        break;
      case Step::Kind::TapCell:
        TapCell(step.index);
        break;
      case Step::Kind::Item:
        if (step.hammer)
          Scene().Get<ItemScreens>().HammerButton();
        else
          Scene().Get<ItemScreens>().NumberButton();
        Runner().Tick();
        break;
      case Step::Kind::ChangeNumber:
        // The number choice's pick for the block the last tap handed it (nothing without one).
        if (auto* target = Scene().Get<ItemScreens>().numberTarget()) m_Gm->ChangeNumber(target, step.level);
        Runner().Tick();
        break;
      case Step::Kind::TapContinue:
        // The overlay's own control when the stack has one; the items' record otherwise.
        if (Scene().Get<UIManager>().continueUI) {
          Press("GameUI.TapContinue", std::nullopt);
        } else {
          Scene().Get<ItemScreens>().TapContinue();
          Runner().Tick();
        }
        break;
      case Step::Kind::Skip:
        ClickButton("SkipBtn");
        break;
      case Step::Kind::TutorialStart:
        ClickButton("StartBtn");
        break;
      case Step::Kind::Login:
        Login(step.guest);
        break;
      case Step::Kind::Link:
        Press("TitleUI.Link", std::nullopt);
        WaitForLogin("link");
        break;
      case Step::Kind::BackendFault:
        m_Backend.Fail(step.call, step.error, step.times);
        break;
      case Step::Kind::BackendDown:
        m_Backend.SetDown(step.on);
        break;
      case Step::Kind::MoveClock:
        MoveClock(step.clockSeconds);
        break;
      case Step::Kind::Lobby:
        OpenLobbyReads();
        break;
      case Step::Kind::PlayRound:
        PlayRound(step.round);
        break;
      case Step::Kind::Nickname:
        TypeNickname(step.text);
        break;
      case Step::Kind::Score:
        m_Gm->SetUpScore(step.score);
        if (m_Gm->Mode() == GameMode::TOURNAMENT) m_Backend.ScriptScore(m_Gm->RoundTicketInPlay());
        Runner().Tick();
        break;
      case Step::Kind::Push:
        DeliverPush(Runner().scene(), step.push);
        Runner().Tick();
        break;
      case Step::Kind::RewardedAds:
        m_RewardedAds = step.on;
        Scene().Get<AdManager>().SetRewardedAvailable(step.on);
        break;
    }
  }

  // The game's wall clock and the server's move on together (the frame clock stands still), and
  // one frame runs: a tournament ends at each 00:00 UTC crossed.
  void MoveClock(int64_t seconds) {
    Runner().clock().SetUtc(Runner().clock().UtcNow() + seconds);
    m_Backend.SyncClock(Runner().clock().UtcNow());
    m_Backend.MoveClock(seconds);
    Runner().Tick();
  }

  // What the lobby asks for each time it opens: the current tournament's top 100 (with the
  // reward check) and the player's own entry; runs until their replies (and a reward's further
  // reads) have been handled.
  void OpenLobbyReads() {
    BackendManager& manager = Scene().Get<BackendManager>();
    manager.GetTmLeaderboard();
    manager.GetMyTM();
    Runner().RunSeconds(kLobbyReadSeconds);
  }

  // The lobby's play for round `round`: a TOURNAMENT game, the boost offer's play taken.
  void PlayRound(int round) {
    m_Backend.ForgetScript();
    m_Gm->ClearGame();
    m_Gm->SetMode(GameMode::TOURNAMENT);
    m_Gm->SetRound(round);
    m_Gm->GameStart();
    TakeBoostPlay();
    Runner().Tick();
  }

  static constexpr float kLobbyReadSeconds = 1;

  engine::HeadlessRunner& Runner() { return *m_Runner; }
  const engine::HeadlessRunner& Runner() const { return *m_Runner; }
  // The scene of the current run; its registry holds every part the app builds.
  engine::Scene& Scene() const { return m_Runner->scene(); }

  const Scenario& m_Scenario;
  std::string m_DataDir;
  std::string m_JournalPath;
  std::unique_ptr<engine::FilePreferenceStore> m_Store;
  std::unique_ptr<JournalStore> m_Journal;
  SimBackend m_Backend;  // outlives every scene of the run
  std::unique_ptr<engine::HeadlessRunner> m_Runner;
  bool m_RewardedAds = false;
  // The wall clock the next scene starts from, and the zone (the fake clock's own default start).
  int64_t m_WallUtc = engine::FakeClock().UtcNow();
  int m_UtcOffset = 0;
  std::vector<std::string> m_Events;
  std::vector<std::string> m_Sounds;  // of the scenes before a restart
  engine::Random m_Random;  // the autoplay's aims, apart from the game's deal
  GameManager* m_Gm = nullptr;
  Shooter* m_Shooter = nullptr;
};

}  // namespace

std::string Run(const Scenario& scenario, const std::string& dataDir, const std::string& journal,
                const RemoteServer* remote) {
  Simulation simulation(scenario, dataDir, journal, remote);
  simulation.Play();
  return simulation.Output().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sim
