// The snapshot of an unfinished game on a full board (30 blocks): what the frame pays when a turn
// settles (the record built, encrypted and handed to the store's writer) against the whole
// durable write on the main thread (the pause notice's path), in a store like the game's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "board/GameManager.h"
#include "platform/HeadlessRunner.h"
#include "platform/store/FilePreferenceStore.h"

namespace {
namespace fs = std::filesystem;

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vorrel-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

struct FullBoardGame {
  fs::path folder = MakeTempFolder();
  engine::FilePreferenceStore store{folder};
  engine::HeadlessRunner runner{&store};
  GameManager* gm = nullptr;

  FullBoardGame() {
    store.SetString("tutorial", "True");
    app::AppOptions options;
    options.dataDir = folder.string();
    app::BuildScene(runner.scene(), options);
    runner.Boot();
    gm = GameManager::Instance;
    gm->StartNormalGame();
    std::vector<BoardBlock> blocks;
    for (int i = 5; i < 35; ++i) blocks.push_back({i, i % 9, i % 4 == 0, HexagonState::NONE});
    gm->SetUpBoard(blocks);
    gm->SetUpState(GameState::SHOOT);
    runner.Tick();
  }
  ~FullBoardGame() {
    store.Flush();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

// The settled turn's cost to the frame; the writer may still be busy with the previous one.
void BM_SettledTurnSnapshot(benchmark::State& state) {
  FullBoardGame game;
  for (auto _ : state) game.gm->SaveSettledTurn();
  game.store.Flush();
}
BENCHMARK(BM_SettledTurnSnapshot)->Unit(benchmark::kMicrosecond);

// The hand-over and the writer's whole write (temporary, fsync, rename, folder fsync), measured
// on the main thread by waiting for it: the time the snapshot would cost there.
void BM_SnapshotWrittenThrough(benchmark::State& state) {
  FullBoardGame game;
  for (auto _ : state) {
    game.gm->SaveSettledTurn();
    game.store.Flush();
  }
}
BENCHMARK(BM_SnapshotWrittenThrough)->Unit(benchmark::kMicrosecond);

// The pause notice's snapshot, written durably before it returns.
void BM_PauseSnapshot(benchmark::State& state) {
  FullBoardGame game;
  for (auto _ : state) game.gm->SaveProgress();
}
BENCHMARK(BM_PauseSnapshot)->Unit(benchmark::kMicrosecond);
}  // namespace
