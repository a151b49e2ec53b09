// One aim sweep against a full board: 40 cell circles of radius 60 on the hex grid (the top half
// occupied, layer "Ray"; the bottom half free, layer "Ray2"), two side walls and three ceiling
// boxes, 45 colliders in all. The goal is under a microsecond per cast.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

namespace {

struct Board {
  Scene scene;
  GameObject* container = nullptr;
  std::vector<Vec2> directions;

  Board() {
    scene.Boot();
    container = scene.CreateObject("Map");
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 5; ++x) {
        GameObject* cell = scene.CreateObject("cell", container);
        cell->tag = "Map";
        cell->layer = y >= 4 ? Layers::Ray : Layers::Ray2;
        cell->transform().SetAnchoredPosition(
            {(x - 2) * 103.92f, y * 120.0f + (x % 2 == 0 ? 60.0f : 0.0f) - 360});
        cell->AddComponent<CircleCollider2D>()->radius = 60;
      }
    }
    AddBox("Wall", {-300, 0}, {64, 1600});
    AddBox("Wall", {300, 0}, {64, 1600});
    for (int i = -1; i <= 1; ++i) AddBox("Map", {i * 200.0f, 660}, {200, 80});
    // Aim angles from 25 to 155 degrees: straight hits, grazes of cells and wall hits.
    for (int i = 0; i < 16; ++i) directions.push_back(Rotate({1, 0}, 25 + i * 130 / 15.0f));
  }

  void AddBox(const char* tag, Vec2 at, Vec2 size) {
    GameObject* box = scene.CreateObject(tag, container);
    box->tag = tag;
    box->layer = Layers::Ray;
    box->transform().SetAnchoredPosition(at);
    box->AddComponent<BoxCollider2D>()->size = size;
  }
};

const Vec2 kLauncher{0, -600 / 128.0f};
const float kRadius = 58 / 128.0f;
const int kMask = Layers::Mask({Layers::Ray});

// Shapes cached: the board stands still between casts, as during one frame's aim.
void BM_CircleCastFullBoard(benchmark::State& state) {
  Board board;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const RaycastHit2D hit =
        board.scene.physics().CircleCast(kLauncher, kRadius, board.directions[i++ & 15], 10, kMask);
    hits += hit.collider != nullptr;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CircleCastFullBoard);

// Something moved before every cast, so the 45 shapes are rebuilt from the transforms each time:
// the first cast of a frame in which the board or a block moved.
void BM_CircleCastFullBoardAfterMove(benchmark::State& state) {
  Board board;
  size_t i = 0;
  for (auto _ : state) {
    board.container->transform().SetAnchoredPosition({0, (i & 1) ? 0.5f : 0.0f});
    benchmark::DoNotOptimize(
        board.scene.physics().CircleCast(kLauncher, kRadius, board.directions[i++ & 15], 10, kMask));
  }
}
BENCHMARK(BM_CircleCastFullBoardAfterMove);

}  // namespace
