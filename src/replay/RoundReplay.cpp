#include "replay/RoundReplay.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "app/App.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
#include "data/GameDataManager.h"
#include "platform/HeadlessRunner.h"
#include "screens/BoostUI.h"
#include "screens/GameControl.h"
#include "server/core/RoundCheck.h"

namespace vorrel::replay {

namespace {

// The round's first frame of play comes after the boost screen's play and the countdown (with
// the next block's flight, about 4 s).
constexpr float kStartLimit = 10;
constexpr int kCpuCheckEvery = 64;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a replay drives of the scene it built, taken once from its registry after the boot.
struct RoundParts {
  GameManager& gm;
  GameData& data;
  GameScreens& screens;
  GameControl& control;
  BoostUI& boost;

  static RoundParts Of(engine::Scene& scene) {
    return {scene.Get<GameManager>(), scene.Get<GameDataManager>().gameData, scene.Get<GameScreens>(),
            scene.Get<GameControl>(), scene.Get<BoostUI>()};
  }
};

// The round set up as the game sets it up: the start screens closed, the round started, the
// boost screen's play taken, then the countdown run until the round's first frame of play.
bool StartRound(engine::HeadlessRunner& runner, const RoundParts& parts, const RoundRecord& record) {
  GameManager& gm = parts.gm;
  parts.data.hammer.SetInt(record.hammer);
  parts.data.changer.SetInt(record.changer);
  parts.screens.CloseStartScreens();
  RoundRecord setUp;
  setUp.ticket = record.ticket;
  setUp.seed = record.seed;
  setUp.tournamentVersion = record.tournamentVersion;
  gm.roundSetUp = setUp;
  gm.ClearGame();
  gm.m_Mode = GameMode::TOURNAMENT;
  gm.round = record.round;
  gm.GameStart();
  parts.control.SetNextBlock(record.nextBlock);
  parts.boost.Play();
  return runner.RunUntil([&] { return gm.recorder.Recording(); }, kStartLimit);
}

}  // namespace

ReplayResult Replay(const RoundRecord& record, double cpuSeconds) {
  ReplayResult result;
  const double cpuStart = ThreadCpuSeconds();
  engine::HeadlessRunner runner(nullptr, record.width, record.height);
  runner.prefs().SetString(GameDataManager::kTutorialKey, "True");
  app::AppOptions options;
  options.offline = true;
  options.language = "en";
  app::BuildScene(runner.scene(), options);
  runner.Boot();
  const RoundParts parts = RoundParts::Of(runner.scene());
  GameManager& gm = parts.gm;
  if (!StartRound(runner, parts, record)) {
    result.error = "the round did not begin";
    return result;
  }
  engine::Input& input = runner.scene().input();
  input.RestoreTouch(record.touchActive, record.touch);
  const int64_t start = runner.scene().clock().frameCount();
  // The round's own limit, not only the record's word: no replay runs past 30 minutes of frames.
  const uint32_t lastTick = std::min(record.endTick, vorrel::server::kMaxRoundTicks);
  size_t next = 0;
  while (gm.recorder.Recording()) {
    const auto tick = static_cast<uint32_t>(runner.scene().clock().frameCount() + 1 - start);
    if (tick > lastTick) {
      result.error = "the round goes on past the record's end";
      break;
    }
    while (next < record.inputs.size() && record.inputs[next].tick == tick) input.Push(record.inputs[next++].event);
    runner.Tick();
    if (cpuSeconds > 0 && tick % kCpuCheckEvery == 0 && ThreadCpuSeconds() - cpuStart > cpuSeconds) {
      result.error = "over the replay's CPU-time limit";
      result.outOfCpu = true;
      break;
    }
  }
  if (gm.recorder.Recording()) return result;
  const RoundRecord& done = *gm.recorder.Finished();
  result.score = done.score;
  result.endTick = done.endTick;
  result.clockTicks = done.clockTicks;
  result.board = gm.recorder.EndBoard();
  result.replayed = done;
  if (next < record.inputs.size() || record.endTick > done.endTick) {
    result.error = "the record goes on past the round's end";
    result.tooLong = true;
  }
  return result;
}

bool Matches(const RoundRecord& record, const ReplayResult& result) {
  return result.error.empty() && result.score == record.score && result.endTick == record.endTick &&
         result.clockTicks == record.clockTicks && result.replayed.shotDigest == record.shotDigest &&
         result.replayed.shots == record.shots;
}

std::string BoardText(const std::vector<BoardBlock>& board) {
  std::string text;
  for (const BoardBlock& b : board) {
    if (!text.empty()) text += ' ';
    text += std::to_string(b.index) + ":" + std::to_string(b.num) + (b.hasCoin ? "c" : "");
  }
  return text;
}

}  // namespace vorrel::replay
