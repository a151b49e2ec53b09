// The trajectory: the circle sweep with its wall bounces, the target cell and the dots.
#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Graphic.h"

namespace {

const int kRayMask = engine::Layers::Mask({engine::Layers::Ray});
const int kFreeCellMask = engine::Layers::Mask({engine::Layers::Ray2});
// How far a sweep after a bounce starts out of the wall it touches: a cast that starts touching a
// collider meets it at once.
constexpr float kWallSkin = 1e-4f;

}  // namespace

void Shooter::DrawLine() {
  const GameManager& gm = Game();
  engine::Physics2D& physics = scene().physics();
  const engine::Vec2 launcher = transform().position();
  engine::Vec2 origin = launcher, rayDirection = direction;
  dotPoints.clear();
  movePoint.clear();
  lineCount = 0;
  const float r = gm.Radius() * gm.Look().radiusControl;
  bool bounced = false;

  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    const engine::RaycastHit2D hit = physics.CircleCast(origin, r, rayDirection, kSweepLength, kRayMask);
    // Nothing in reach: the aim state of the last frame stays as it is, no dots are drawn.
    if (!hit) return;
    const std::string& tag = hit.collider->gameObject()->tag;
    const engine::Vec2 segmentStart = bounced ? previousHitPoint : launcher;
    if (tag == "Wall") {
      const engine::Vec2 p = hit.point + hit.normal * r;
      SetDotPoint(segmentStart, p);
      movePoint.emplace_back(p, 90.0f);
      previousHitPoint = p;
      bounced = true;
      // The next sweep starts just clear of the wall it touches.
      origin = p + hit.normal * kWallSkin;
      rayDirection = engine::Reflect(rayDirection, hit.normal);
      continue;
    }
    if (tag != "Map") continue;

    arrivalPoint = Vec3(hit.point + hit.normal * r, 0);
    const engine::Vec2 cellCentre = hit.collider->transform().position();
    const engine::RaycastHit2D free = physics.Raycast(cellCentre, hit.normal, kCellRayLength, kFreeCellMask);
    if (free) {
      currentMapPoint = free.collider->gameObject()->GetComponent<MapPoint>();
      if (currentMapPoint && !currentMapPoint->m_Hexagon) {
        movePoint.emplace_back(currentMapPoint->transform().position(), 0.0f);
        currentMapPoint->SetImage(BlockSprite(currentNum), currentShowNum);
        if (previousMapPoint && previousMapPoint != currentMapPoint) previousMapPoint->ResetImage();
        previousMapPoint = currentMapPoint;
        SetDotPoint(segmentStart, arrivalPoint.xy());
        OffDot();
      } else {
        // The free cell is reserved by a block on its way.
        canShoot = false;
        ClearLine();
      }
    } else if (KeepsTarget()) {
      // No free cell beside the one met: the drag keeps the target it showed last.
      movePoint.emplace_back(currentMapPoint->transform().position(), 0.0f);
      currentMapPoint->SetImage(BlockSprite(currentNum), currentShowNum);
    } else {
      canShoot = false;
      ClearLine();
    }
    break;
  }
  DrawDotLine();
}

// The target found earlier in this drag still shows its preview (previousMapPoint; any line
// cleared since, by a refused aim, a release, a new touch or a turn, has dropped it) and is
// still free.
bool Shooter::KeepsTarget() const {
  return currentMapPoint && currentMapPoint == previousMapPoint && !currentMapPoint->m_Hexagon;
}

void Shooter::SetDotPoint(engine::Vec2 start, engine::Vec2 end) {
  const engine::Vec2 u = (end - start).Normalized();
  // The first segment's dots crawl with the time; a later one carries the spacing on across the
  // bounce.
  float phase = dotMove;
  if (lineCount > 0 && !dotPoints.empty()) phase = kDotSpacing - engine::Distance(dotPoints.back(), start);
  const float length = engine::Distance(start, end);
  engine::Vec2 p = start;
  while (engine::Distance(start, p) < length) {
    if (static_cast<int>(dotPoints.size()) >= kDotCount) return;
    const engine::Vec2 q = p + u * phase;
    if (q.y > end.y) break;
    dotPoints.push_back(q);
    p += u * kDotSpacing;
  }
  ++lineCount;
}

void Shooter::DrawDotLine() {
  const std::vector<engine::Color>& colors = Game().Look().effectColor;
  engine::Color color = engine::Color::White();
  if (!colors.empty()) color = colors[std::min(static_cast<size_t>(std::clamp(currentNum, 0, 18)), colors.size() - 1)];
  PlaceDots(color, kAimColor, dotPoints.size());
}

// A refused aim (outside 20..160 degrees) shows a short, dim red path along the nearest
// accepted direction: the finger learns where the limit is, and nothing can fire.
void Shooter::DrawRefusedLine() {
  const float limit = degree < 90 && degree > -90 ? kMinDegree : kMaxDegree;
  const engine::Vec2 u{std::cos(limit * engine::kDeg2Rad), std::sin(limit * engine::kDeg2Rad)};
  const engine::Vec2 start = transform().position();
  dotPoints.clear();
  for (int i = 0; i < kRefusedDots; ++i) dotPoints.push_back(start + u * (kDotSpacing * i + dotMove));
  PlaceDots(kRefusedColor, kRefusedColor, dotPoints.size());
  dotPoints.clear();
  m_RefusedShown = true;
}

void Shooter::PlaceDots(engine::Color color, engine::Color rim, size_t shown) {
  const size_t count = std::min(shown, dots.size());
  // Placed positions are world positions: a new screen size places every dot again.
  const engine::ScreenInfo& screen = scene().screen();
  if (m_DotScreen != engine::Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)}) {
    m_DotScreen = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    m_DotShownAt.assign(dots.size(), engine::Vec2{1e9f, 1e9f});
  }
  m_DotShownAt.resize(dots.size(), engine::Vec2{1e9f, 1e9f});
  for (size_t i = 1; i < count; ++i) {
    engine::GameObject* dot = dots[i];
    // A dot that stays where it was is not moved: moving any object makes the physics queries
    // refresh every collider's shape before the next aim.
    if (!(m_DotShownAt[i] == dotPoints[i])) {
      dot->transform().SetPosition(dotPoints[i]);
      m_DotShownAt[i] = dotPoints[i];
    }
    // The path fades along its length: near the launcher it is strongest.
    const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
    const float fade = 1 - 0.7f * along;
    if (i < m_DotImages.size() && m_DotImages[i]) m_DotImages[i]->color = {color.r, color.g, color.b, color.a * fade};
    if (i < m_DotRims.size() && m_DotRims[i]) m_DotRims[i]->color = {rim.r, rim.g, rim.b, rim.a * fade};
    if (!dot->activeSelf()) dot->SetActive(true);
  }
  // Dots left over from a longer line of an earlier frame.
  for (size_t i = count; i < dots.size(); ++i)
    if (dots[i]->activeSelf()) dots[i]->SetActive(false);
}

void Shooter::OffDot() {
  for (size_t i = dotPoints.size(); i < dots.size(); ++i)
    if (dots[i]->activeSelf()) dots[i]->SetActive(false);
}

void Shooter::ClearDotLine() {
  for (engine::GameObject* dot : dots)
    if (dot->activeSelf()) dot->SetActive(false);
  dotPoints.clear();
  m_RefusedShown = false;
}

void Shooter::ClearLine() {
  ClearDotLine();
  previousMapPoint = nullptr;
  if (currentMapPoint) currentMapPoint->ResetImage();
}

void Shooter::PrepareDot() {
  if (!dots.empty() || !dotPrefab) return;
  dots.reserve(kDotCount);
  for (int i = 0; i < kDotCount; ++i) {
    engine::GameObject* dot = scene().Instantiate(dotPrefab, gameObject());
    dot->SetActive(false);
    dots.push_back(dot);
    m_DotImages.push_back(dot->GetComponent<engine::Image>());
    engine::GameObject* rim = dot->Find("Rim");
    m_DotRims.push_back(rim ? rim->GetComponent<engine::Image>() : nullptr);
  }
}
