#include "sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "app/App.h"
#include "board/BoardServices.h"
#include "data/GameDataManager.h"
#include "board/GameManager.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "platform/HeadlessRunner.h"
#include "screens/UIManager.h"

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
  Simulation(const Scenario& s, engine::PreferenceStore& prefs, const std::string& dataDir)
      : m_Scenario(s), m_Runner(&prefs), m_Random(s.seed ^ 0x9e3779b97f4a7c15ull) {
    BoardServices::Reset();
    app::AppOptions options;
    options.dataDir = dataDir;
    options.language = s.lang;
    options.seed = s.seed;
    app::BuildScene(m_Runner.scene(), options);
    m_Runner.scene().random().Seed(s.seed);
    m_Runner.Boot();
    m_Gm = GameManager::Instance;
    m_Shooter = Shooter::Instance;
    if (!m_Gm || !m_Shooter || !GameDataManager::Instance)
      throw std::runtime_error("the scene has no game controller, launcher or player data");
    if (s.player) StorePlayer(*s.player);
  }

  void Play() {
    StartGame();
    if (m_Scenario.board) {
      std::vector<BoardBlock> blocks;
      for (const BlockSetup& b : *m_Scenario.board) blocks.push_back({b.index, b.num, b.coin, HexagonState::NONE});
      m_Gm->SetUpBoard(blocks);
    }
    if (m_Scenario.launcher) SetLauncher(*m_Scenario.launcher);
    if (m_Scenario.board || m_Scenario.launcher) m_Gm->m_State = GameState::SHOOT;
    m_Runner.Tick();
    for (const Step& step : m_Scenario.steps) RunStep(step);
  }

  json Output() const {
    json board = json::array();
    std::vector<BoardBlock> blocks = m_Gm->RestingBlocks();
    std::sort(blocks.begin(), blocks.end(), [](const BoardBlock& a, const BoardBlock& b) { return a.index < b.index; });
    for (const BoardBlock& b : blocks) board.push_back({{"index", b.index}, {"num", b.num}, {"coin", b.hasCoin}});
    json out;
    out["state"] = StateName(m_Gm->m_State);
    out["mode"] = m_Gm->m_Mode == GameMode::TOURNAMENT ? "TOURNAMENT" : "NORMAL";
    out["score"] = m_Gm->score.GetInt();
    out["bestScore"] = BoardServices::BestScore();
    out["coins"] = BoardServices::Coins();
    out["hammer"] = GameDataManager::Instance->gameData.hammer.GetInt();
    out["changer"] = GameDataManager::Instance->gameData.changer.GetInt();
    out["board"] = board;
    out["launcher"] = {{"current", m_Shooter->currentNum},
                       {"next", m_Shooter->nextNum},
                       {"numRange", m_Shooter->numRange},
                       {"coin", m_Shooter->hasCoin}};
    out["lastRow"] = m_Gm->m_Map ? m_Gm->m_Map->lastRow : 0;
    out["combos"] = m_Gm->turnCombos;
    out["sounds"] = BoardServices::sounds();
    // The screen stack, bottom first, once the scene has one.
    if (UIManager::Instance) out["screens"] = UIManager::Instance->uiList;
    return out;
  }

 private:
  // Written into the player data and saved before the game starts.
  static void StorePlayer(const PlayerSetup& p) {
    GameData& data = GameDataManager::Instance->gameData;
    if (p.coin) data.coin.SetInt(*p.coin);
    if (p.hammer) data.hammer.SetInt(*p.hammer);
    if (p.changer) data.changer.SetInt(*p.changer);
    if (p.bestScore) data.bestScore.SetInt(*p.bestScore);
    GameDataManager::Instance->SaveGameData();
  }

  void StartGame() {
    if (m_Scenario.tournament) {
      m_Gm->ClearGame();
      m_Gm->m_Mode = GameMode::TOURNAMENT;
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
    return m_Gm->m_State == GameState::FIRSTSHOOT || m_Gm->m_State == GameState::SHOOT;
  }
  bool Lost() const {
    return m_Gm->endGame || m_Gm->m_State == GameState::GAMEOVER || m_Gm->m_State == GameState::REVIVE;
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
    const int turns = m_Gm->settledTurns;
    m_Shooter->Release();
    const bool fired = !CanAim();
    if (!fired || !settle) {
      m_Runner.Tick();
      return fired;
    }
    m_Runner.RunUntil([&] { return m_Gm->settledTurns > turns || Lost() || m_Gm->m_State != GameState::CHECK; },
                      kSettleLimit);
    return true;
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

  // Seeded random accepted aims; a lost game is cleared and a new one started.
  void Autoplay(int shots) {
    std::uniform_real_distribution<float> angle(Shooter::kMinDegree + 0.5f, Shooter::kMaxDegree - 0.5f);
    int fired = 0, misses = 0;
    float waited = 0;
    while (fired < shots) {
      if (Lost()) {
        // The end of a game finishes its own steps first (the revive offer or the result come
        // half a second later); a game still lost then is cleared and a new one started.
        m_Runner.RunUntil([&] { return !m_Gm->endGame; }, 2);
        if (Lost()) StartGame();
        m_Runner.Tick();
        continue;
      }
      if (!CanAim()) {
        // A screen or an effect holds the game; one that never lets go restarts it.
        m_Runner.Tick();
        waited += engine::HeadlessRunner::kStep;
        if (waited > kSettleLimit) StartGame();
        continue;
      }
      waited = 0;
      m_Shooter->AimAt(angle(m_Random));
      if (m_Shooter->canShoot && m_Shooter->currentMapPoint && Release(true)) {
        ++fired;
        misses = 0;
      } else if (++misses > 500) {
        StartGame();
        misses = 0;
      }
    }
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
        m_Runner.Tick();
        break;
      case Step::Kind::Release:
        Release(false);
        break;
      case Step::Kind::Wait:
        m_Runner.RunSeconds(step.seconds);
        break;
      case Step::Kind::Back:
        m_Runner.PressBack();
        break;
      case Step::Kind::Launcher:
        SetLauncher(step.launcher);
        m_Runner.Tick();
        break;
      case Step::Kind::Autoplay:
        Autoplay(step.shots);
        break;
    }
  }

  const Scenario& m_Scenario;
  engine::HeadlessRunner m_Runner;
  std::mt19937_64 m_Random;
  GameManager* m_Gm = nullptr;
  Shooter* m_Shooter = nullptr;
};

}  // namespace

std::string Run(const Scenario& scenario, engine::PreferenceStore& prefs, const std::string& dataDir) {
  Simulation simulation(scenario, prefs, dataDir);
  simulation.Play();
  return simulation.Output().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sim
