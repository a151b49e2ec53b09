#include "replay/RoundPlayer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/App.h"
#include "app/Controls.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/TitleUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/GameControl.h"
#include "screens/ScreenId.h"
#include "screens/UIManager.h"

namespace replaytest {

RoundPlayer::RoundPlayer(uint64_t seed, int width, int height)
    : m_Runner(std::make_unique<engine::HeadlessRunner>(nullptr, width, height)), m_Random(seed) {
  m_Runner->prefs().SetString(GameDataManager::kTutorialKey, "True");
  app::AppOptions options;
  options.offline = true;
  options.language = "en";
  options.seed = seed;
  app::BuildScene(m_Runner->scene(), options);
  m_Runner->Boot();
  m_Runner->Tick();
}

RoundPlayer::RoundPlayer(uint64_t seed, const std::string& serverUrl, const std::string& platformKey)
    : m_Runner(std::make_unique<engine::HeadlessRunner>(nullptr)), m_Random(seed) {
  m_Runner->prefs().SetString(GameDataManager::kTutorialKey, "True");
  app::AppOptions options;
  options.language = "en";
  options.seed = seed;
  options.serverUrl = serverUrl;
  options.platformKey = platformKey;
  app::BuildScene(m_Runner->scene(), options);
  m_Runner->Boot();
  SignIn(true);
}

RoundPlayer::RoundPlayer(uint64_t seed, engine::BackendService& service, engine::PreferenceStore& prefs)
    : m_Runner(std::make_unique<engine::HeadlessRunner>(&prefs)), m_Random(seed) {
  const bool returning = prefs.HasKey(BackendManager::pf_id);
  m_Runner->prefs().SetString(GameDataManager::kTutorialKey, "True");
  app::AppOptions options;
  options.language = "en";
  options.seed = seed;
  options.backend = &service;
  app::BuildScene(m_Runner->scene(), options);
  m_Runner->Boot();
  SignIn(!returning);
}

void RoundPlayer::SignIn(bool guestLogin) {
  RunPaced([] { return TitleUI::Instance && TitleUI::Instance->TitleUIActivate(); }, 5, 1);
  BackendManager& backend = *BackendManager::Instance;
  if (guestLogin) backend.GuestLogin();
  if (!RunPaced([&] { return backend.EndLogin() && backend.loginState == LoginStates::OnLine; }, 20, 1))
    throw std::runtime_error("the login did not end online");
  // What the tournament's lobby reads when it opens: the current version among it.
  backend.GetTmLeaderboard();
  if (!RunPaced([&] { return backend.currentTmVersion >= 0; }, 10, 1))
    throw std::runtime_error("the tournament's version never came");
}

bool RoundPlayer::RunPaced(const std::function<bool()>& done, float gameSeconds, int millisecondsPerFrame) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int frame = 0; frame < static_cast<int>(gameSeconds * 60); ++frame) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    m_Runner->Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsPerFrame));
  }
  return done();
}

RoundPlayer::~RoundPlayer() = default;

// A drag from a point above the launcher through a few others, released where the aim would
// land the block beside one of its number (or at the last point tried): a player who merges
// now and then keeps the board up for longer rounds.
void RoundPlayer::Shoot() {
  engine::HeadlessRunner& r = *m_Runner;
  const auto point = [this] {
    return engine::Vec2{m_Random.Range(-260.0f, 260.0f), m_Random.Range(-250.0f, 420.0f)};
  };
  const auto merges = [] {
    const Shooter* s = Shooter::Instance;
    const GameManager* gm = GameManager::Instance;
    if (!s || !gm || !s->canShoot || !s->currentMapPoint) return false;
    for (MergeCheck side : {MergeCheck::TOPLEFT, MergeCheck::TOP, MergeCheck::TOPRIGHT, MergeCheck::BOTTOMLEFT,
                            MergeCheck::BOTTOM, MergeCheck::BOTTOMRIGHT}) {
      const MapPoint* n = gm->GetTargetMapPoint(s->currentMapPoint->x, s->currentMapPoint->y, side);
      if (n && n->m_Hexagon && n->m_Hexagon->num == s->currentNum) return true;
    }
    return false;
  };
  engine::Vec2 at = point();
  r.PressCanvas(at);
  const int tries = m_Random.Range(0, 40);
  for (int i = 0; i < tries && !merges(); ++i) r.MoveCanvas(at = point());
  r.Tick(m_Random.Range(0, 3));
  r.ReleaseCanvas(at);
  // Mostly the next drag waits for the turn to settle; now and then it comes in the middle.
  if (m_Random.Range(0, 4) != 0)
    r.RunUntil([] { return GameManager::Instance->State() != GameState::CHECK; }, 5);
  r.Tick(m_Random.Range(0, 20));
}

PlayedRound RoundPlayer::Play(int round, uint64_t roundSeed, bool idle) {
  RoundRecord ticket;
  ticket.ticket = "t" + std::to_string(roundSeed);
  ticket.seed = roundSeed;
  ticket.tournamentVersion = 7;
  return Play(round, ticket, idle);
}

PlayedRound RoundPlayer::Play(int round, const RoundRecord& ticket, bool idle) { return PlayRound(round, &ticket, idle); }

PlayedRound RoundPlayer::PlayOnline(int round, float seconds) {
  PlayedRound played = PlayRound(round, nullptr, false);
  RunPaced([] { return false; }, seconds, 5);
  return played;
}

PlayedRound RoundPlayer::PlayRound(int round, const RoundRecord* ticket, bool idle) {
  engine::HeadlessRunner& r = *m_Runner;
  engine::Scene& scene = r.scene();
  GameManager& gm = *GameManager::Instance;
  // What a player closes before a round: the last round's result, the lobby, the pop-ups a
  // login brings up.
  if (UIManager* ui = UIManager::Instance)
    for (ScreenId id : {ScreenId::TournamentResult, ScreenId::Tournament, ScreenId::Weekly, ScreenId::Daily,
                        ScreenId::DailyGet, ScreenId::Notice, ScreenId::Rank})
      ui->Close(id);
  scene.Get<GameScreens>().CloseStartScreens();
  // Some rounds with the items a player may hold and the next block bought.
  GameData& data = GameDataManager::Instance->gameData;
  data.hammer.SetInt(m_Random.Range(0, 4));
  data.changer.SetInt(m_Random.Range(0, 4));
  gm.ClearGame();
  gm.SetMode(GameMode::TOURNAMENT);
  gm.SetRound(round);
  if (ticket) gm.Session().SetUp(*ticket);
  gm.GameStart();
  if (!ticket && !RunPaced([&] { return !gm.RoundSeedPending(); }, 10, 1))
    throw std::runtime_error("no round ticket came");
  scene.Get<GameControl>().SetNextBlock(m_Random.Range(0, 4) == 0);
  const std::vector<engine::Button*> play = app::FindControls(scene, "BoostUI.Play", std::nullopt);
  if (play.empty()) throw std::runtime_error("no boost play control");
  r.TapObject(*play.front()->gameObject());
  // Now and then the finger is already down when the round begins (the record keeps it).
  if (m_Random.Range(0, 6) == 0) r.PressCanvas({m_Random.Range(-200.0f, 200.0f), m_Random.Range(-200.0f, 300.0f)});
  if (!r.RunUntil([&] { return gm.Session().recorder().Recording(); }, 10)) {
    std::string screens;
    for (auto& n : UIManager::Instance->uiList) screens += n + " ";
    throw std::runtime_error("the round never began: state " + std::to_string(int(gm.State())) + " screens " + screens);
  }
  PlayedRound played;
  // Now and then a player who never fires: the round runs until its clock ends it.
  if (idle) r.RunUntil([&] { return !gm.Session().recorder().Recording(); }, GameManager::kTournamentSeconds + 5);
  while (gm.Session().recorder().Recording()) {
    const int settled = gm.Turn().settledTurns();
    Shoot();
    if (gm.Turn().settledTurns() > settled) ++played.shots;
  }
  // A finger still down (an idle round held from its start) is lifted before the next round.
  if (scene.input().touchActive()) r.ReleaseCanvas({0, 0});
  played.record = *gm.Session().recorder().Finished();
  played.board = gm.Session().recorder().EndBoard();
  r.RunSeconds(1);
  return played;
}

}  // namespace replaytest
