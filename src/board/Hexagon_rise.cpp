#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr float kSweepLength = 10;   // world units: across the whole board
constexpr float kCellRayLength = 1;  // world units: from a cell's centre into its neighbour
}  // namespace

// The free cell a floating block rises to: a circle of the block's radius swept straight up from
// one radius above its centre against "Ray" (occupied cells, ceiling, walls), then a short ray
// from the centre of what it met along the contact normal against "Ray2" (free cells).
MapPoint* Hexagon::FindRiseCell() {
  engine::Physics2D& physics = scene().physics();
  const float r = Game().Radius();
  const engine::Vec2 origin = transform().position() + engine::Vec2{0, r};
  const engine::RaycastHit2D met =
      physics.CircleCast(origin, r, {0, 1}, kSweepLength, engine::Layers::Mask({engine::Layers::Ray}));
  if (!met) return nullptr;
  const engine::RaycastHit2D free = physics.Raycast(met.collider->worldCenter(), met.normal, kCellRayLength,
                                                    engine::Layers::Mask({engine::Layers::Ray2}));
  if (!free) return nullptr;
  return free.collider->gameObject()->GetComponent<MapPoint>();
}
