// Circle casts and ray casts against circles and boxes, layer filtering, overlaps, trigger stays
// and debris bodies. The default screen gives 128 canvas units per world unit; every expected
// value below is worked out by hand in world units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

using namespace engine;

namespace {

constexpr float kUnit = 128;  // canvas units per world unit on the default screen
constexpr float kEps = 1e-4f;
const int kRay = Layers::Mask({Layers::Ray});
const int kRay2 = Layers::Mask({Layers::Ray2});

struct PhysicsFixture : ::testing::Test {
  void SetUp() override { scene.Boot(); }

  GameObject* Place(Vec2 world, int layer, const std::string& tag) {
    GameObject* o = scene.CreateObject(tag);
    o->layer = layer;
    o->tag = tag;
    o->transform().SetPosition(world);
    return o;
  }
  CircleCollider2D* Circle(Vec2 centre, float radius, int layer = Layers::Ray,
                           const std::string& tag = "Map") {
    auto* c = Place(centre, layer, tag)->AddComponent<CircleCollider2D>();
    c->radius = radius * kUnit;
    return c;
  }
  BoxCollider2D* Box(Vec2 centre, Vec2 half, int layer = Layers::Ray, const std::string& tag = "Wall") {
    auto* b = Place(centre, layer, tag)->AddComponent<BoxCollider2D>();
    b->size = half * (2 * kUnit);
    return b;
  }
  Physics2D& physics() { return scene.physics(); }

  Scene scene;
};

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
}

Vec2 Unit(Vec2 v) { return v.Normalized(); }

struct CastCase {
  const char* name;
  bool box;
  Vec2 centre, half;  // half.x is the radius of a circle
  Vec2 origin, direction;
  float radius;       // of the cast; 0 is a ray
  Vec2 point, normal, centroid;
  float distance;
};

const float kS3 = std::sqrt(3.0f), kS2 = std::sqrt(2.0f);

const CastCase kCastCases[] = {
    {"circle head on", false, {0, 5}, {1, 0}, {0, 0}, {0, 1}, 0.5f, {0, 4}, {0, -1}, {0, 3.5f}, 3.5f},
    // Inflated radius 2, one unit off the line: the centroid is sqrt(3) below the centre.
    {"circle off centre", false, {1, 5}, {1, 0}, {0, 0}, {0, 1}, 1, {0.5f, 5 - kS3 / 2},
     {-0.5f, -kS3 / 2}, {0, 5 - kS3}, 5 - kS3},
    {"circle by ray", false, {0.6f, 5}, {1, 0}, {0, 0}, {0, 1}, 0, {0, 4.2f}, {-0.6f, -0.8f},
     {0, 4.2f}, 4.2f},
    {"box bottom side", true, {0, 5}, {1, 1}, {0, 0}, {0, 1}, 0.5f, {0, 4}, {0, -1}, {0, 3.5f}, 3.5f},
    {"box left side", true, {5, 0}, {1, 1}, {0, 0.5f}, {1, 0}, 0.5f, {4, 0.5f}, {-1, 0},
     {3.5f, 0.5f}, 3.5f},
    {"box by ray", true, {0, 5}, {1, 1}, {0.3f, 0}, {0, 1}, 0, {0.3f, 4}, {0, -1}, {0.3f, 4}, 4},
    // Straight at the corner (2, 2): 2 sqrt 2 to the corner less the cast's radius.
    {"box corner diagonal", true, {3, 3}, {1, 1}, {0, 0}, {1, 1}, 1, {2, 2}, {-kS2 / 2, -kS2 / 2},
     {2 - kS2 / 2, 2 - kS2 / 2}, 2 * kS2 - 1},
    // Half a unit above the top face's line: the corner (2, 1) is met sqrt(0.75) before x = 2.
    {"box corner grazing", true, {3, 0}, {1, 1}, {0, 1.5f}, {1, 0}, 1, {2, 1}, {-kS3 / 2, 0.5f},
     {2 - kS3 / 2, 1.5f}, 2 - kS3 / 2},
    // A wall hit at 45 degrees travels 4.5 sqrt 2 to the face x = 5 less the radius.
    {"wall at an angle", true, {5.5f, 0}, {0.5f, 10}, {0, 0}, {1, 1}, 0.5f, {5, 4.5f}, {-1, 0},
     {4.5f, 4.5f}, 4.5f * kS2},
};

}  // namespace

TEST_F(PhysicsFixture, CastsMeetCirclesAndBoxesAtTheHandComputedContact) {
  for (const CastCase& c : kCastCases) {
    SCOPED_TRACE(c.name);
    Collider2D* target = c.box ? static_cast<Collider2D*>(Box(c.centre, c.half))
                               : static_cast<Collider2D*>(Circle(c.centre, c.half.x));
    const RaycastHit2D hit = physics().CircleCast(c.origin, c.radius, c.direction, 10, kRay);
    ASSERT_EQ(hit.collider, target);
    ExpectNear(hit.point, c.point, "point");
    ExpectNear(hit.normal, c.normal, "normal");
    ExpectNear(hit.centroid, c.centroid, "centroid");
    EXPECT_NEAR(hit.distance, c.distance, kEps);
    EXPECT_NEAR(hit.fraction, c.distance / 10, kEps);
    if (c.radius == 0) {
      const RaycastHit2D ray = physics().Raycast(c.origin, c.direction, 10, kRay);
      EXPECT_EQ(ray.collider, target);
      EXPECT_NEAR(ray.distance, c.distance, kEps);
    }
    // Just short of the contact the same cast meets nothing.
    EXPECT_FALSE(physics().CircleCast(c.origin, c.radius, c.direction, c.distance - 1e-3f, kRay));
    scene.Destroy(target->gameObject());
  }
}

TEST_F(PhysicsFixture, CastMissesPassByAndTakesTheNearestCollider) {
  Circle({3, 5}, 1);  // 3 units aside: a circle of radius 0.5 passes it by
  EXPECT_FALSE(physics().CircleCast({0, 0}, 0.5f, {0, 1}, 10, kRay));
  EXPECT_FALSE(physics().CircleCast({0, 0}, 0.5f, {0, 0}, 10, kRay));  // no direction
  EXPECT_FALSE(physics().CircleCast({NAN, 0}, 0.5f, {0, 1}, 10, kRay));
  auto* far = Circle({0, 8}, 1);
  auto* nearer = Box({0, 5}, {1, 1});
  const RaycastHit2D hit = physics().CircleCast({0, 0}, 0.5f, {0, 2}, 10, kRay);
  EXPECT_EQ(hit.collider, nearer);
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
  scene.Destroy(nearer->gameObject());
  EXPECT_EQ(physics().CircleCast({0, 0}, 0.5f, {0, 1}, 10, kRay).collider, far);
}

TEST_F(PhysicsFixture, OnlyActiveSolidCollidersOfTheMaskCount) {
  auto* free = Circle({0, 3}, 1, Layers::Ray2);
  auto* trigger = Circle({0, 4}, 1);
  trigger->isTrigger = true;
  auto* hidden = Circle({0, 5}, 1);
  hidden->gameObject()->SetActive(false);
  auto* disabled = Circle({0, 6}, 1);
  disabled->SetEnabled(false);
  auto* solid = Circle({0, 7}, 1);

  EXPECT_EQ(physics().CircleCast({0, 0}, 0.5f, {0, 1}, 10, kRay).collider, solid);
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, kRay2).collider, free);
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, Layers::All).collider, free);

  free->gameObject()->layer = Layers::Ray;  // layers are read at every query
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, kRay).collider, free);
  EXPECT_FALSE(physics().Raycast({0, 0}, {0, 1}, 10, kRay2));
  scene.Destroy(free->gameObject());
  trigger->isTrigger = false;
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, kRay).collider, trigger);
  scene.Destroy(trigger->gameObject());
  disabled->SetEnabled(true);
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, kRay).collider, disabled);
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(physics().Raycast({0, 0}, {0, 1}, 10, kRay).collider, hidden);
  EXPECT_EQ(Layers::NameToLayer("Ray"), 8);
  EXPECT_EQ(Layers::NameToLayer("Ray2"), 9);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
}

// The world shape follows the transform: world position plus the scaled offset, radius times the
// object's scale, and a move after a query is seen by the next one.
TEST_F(PhysicsFixture, ShapesFollowTheTransformChain) {
  GameObject* board = Place({0, 4}, Layers::Default, "");
  board->transform().SetLocalScale(2);
  GameObject* cell = scene.CreateObject("cell", board);
  cell->layer = Layers::Ray;
  auto* c = cell->AddComponent<CircleCollider2D>();
  c->radius = 0.5f * kUnit;
  c->offset = {0, 0.25f * kUnit};  // centre (0, 4.5), radius 1
  RaycastHit2D hit = physics().Raycast({0, 0}, {0, 1}, 10, kRay);
  ASSERT_EQ(hit.collider, c);
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
  ExpectNear(c->worldCenter(), {0, 4.5f}, "centre");
  board->transform().SetPosition({0, 6});
  EXPECT_NEAR(physics().Raycast({0, 0}, {0, 1}, 10, kRay).distance, 5.5f, kEps);
  c->radius = kUnit;  // radius 2
  EXPECT_NEAR(physics().Raycast({0, 0}, {0, 1}, 10, kRay).distance, 4.5f, kEps);
}

// The rule for a cast that starts overlapping or touching a collider: it meets that collider at
// distance 0 only when it heads further in, reporting the outward normal at the surface point
// nearest the origin; heading out or along the surface, the collider is not met.
TEST_F(PhysicsFixture, StartInsideMeetsAtZeroOnlyWhenHeadingIn) {
  auto* cell = Circle({0, 2}, 1);
  RaycastHit2D hit = physics().CircleCast({0, 0.8f}, 0.5f, {0, 1}, 10, kRay);
  ASSERT_EQ(hit.collider, cell);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.fraction, 0);
  ExpectNear(hit.point, {0, 1}, "point");
  ExpectNear(hit.normal, {0, -1}, "normal");
  ExpectNear(hit.centroid, {0, 0.8f}, "centroid");
  // Sideways from the same start the circle moves deeper too (the normal leans against it).
  EXPECT_EQ(physics().CircleCast({0.3f, 0.8f}, 0.5f, {-1, 0}, 10, kRay).collider, cell);
  EXPECT_FALSE(physics().CircleCast({0, 0.8f}, 0.5f, {0, -1}, 10, kRay));  // heading out
  EXPECT_FALSE(physics().CircleCast({0, 0.5f}, 0.5f, {1, 0}, 10, kRay));   // touching, along
  // From the very centre there is no way out: met, the normal opposite the direction.
  hit = physics().Raycast({0, 2}, {1, 0}, 10, kRay);
  ASSERT_EQ(hit.collider, cell);
  ExpectNear(hit.normal, {-1, 0}, "centre normal");
  scene.Destroy(cell->gameObject());

  // A ray inside a box: the nearest side (x = 2) gives the normal.
  auto* box = Box({0, 0}, {2, 1});
  hit = physics().Raycast({1.5f, 0}, {-1, 0}, 10, kRay);
  ASSERT_EQ(hit.collider, box);
  ExpectNear(hit.point, {2, 0}, "box point");
  ExpectNear(hit.normal, {1, 0}, "box normal");
  EXPECT_FALSE(physics().Raycast({1.5f, 0}, {1, 0}, 10, kRay));
}

// The aim sweep: after a wall contact the next sweep starts at the circle's centre there,
// reflected, and must reach the far wall instead of stopping on the one it touches.
TEST_F(PhysicsFixture, SweepRestartedAtAWallContactLeavesThatWall) {
  auto* right = Box({5.5f, 0}, {0.5f, 30});
  auto* left = Box({-5.5f, 0}, {0.5f, 30});
  const float r = 0.5f;
  Vec2 origin{0.1f, 0.3f};
  Vec2 dir = Unit({1, 0.6f});
  const std::vector<Collider2D*> walls = {right, left, right};
  for (Collider2D* wall : walls) {
    const RaycastHit2D hit = physics().CircleCast(origin, r, dir, 40, kRay);
    ASSERT_EQ(hit.collider, wall);
    EXPECT_GT(hit.distance, 1);
    origin = hit.point + hit.normal * r;
    ExpectNear(origin, hit.centroid, "centre at contact");
    dir = Reflect(dir, hit.normal);
  }
}

TEST_F(PhysicsFixture, OverlapCircleCountsTouchingAndTriggers) {
  auto* cell = Circle({0, 5}, 1);
  cell->isTrigger = true;
  EXPECT_EQ(physics().OverlapCircle({0, 3.5f}, 0.5f, kRay), cell);
  EXPECT_EQ(physics().OverlapCircle({0, 3.4f}, 0.5f, kRay), nullptr);
  EXPECT_EQ(physics().OverlapCircle({0, 3.5f}, 0.5f, kRay2), nullptr);
  auto* box = Box({3, 0}, {1, 1});
  EXPECT_EQ(physics().OverlapCircle({2 - 0.6f, 1 + 0.8f}, 1, kRay), box);  // at the corner
  EXPECT_EQ(physics().OverlapCircle({1.2f, 1.8f}, 1, kRay), nullptr);
  EXPECT_EQ(physics().OverlapPointAll({3, 0.5f}, kRay), std::vector<Collider2D*>{box});
}

namespace {
struct StayLog : Component {
  std::vector<std::string> seen;
  bool switchOtherOff = false;
  void OnTriggerStay(Collider2D* other) override {
    seen.push_back(other->gameObject()->tag);
    if (switchOtherOff) other->gameObject()->SetActive(false);
  }
};
}  // namespace

TEST_F(PhysicsFixture, TriggerStaysReachBothObjectsEveryStepWhileOverlapping) {
  auto* line = Box({0, 0}, {5, 0.1f}, Layers::Default, "DeadLine");
  line->isTrigger = true;
  auto* lineLog = line->gameObject()->AddComponent<StayLog>();
  auto* block = Circle({1, 0.5f}, 0.5f, Layers::Default, "Hexagon");
  auto* blockLog = block->gameObject()->AddComponent<StayLog>();
  auto* away = Circle({1, 3}, 0.5f, Layers::Default, "Away");
  away->gameObject()->AddComponent<StayLog>();

  scene.Tick(1 / 60.f);
  scene.Tick(1 / 60.f);
  EXPECT_EQ(lineLog->seen, (std::vector<std::string>{"Hexagon", "Hexagon"}));
  EXPECT_EQ(blockLog->seen, (std::vector<std::string>{"DeadLine", "DeadLine"}));
  EXPECT_TRUE(away->gameObject()->GetComponent<StayLog>()->seen.empty());

  block->transform().SetPosition({1, 0.7f});  // just clear of the line
  scene.Tick(1 / 60.f);
  EXPECT_EQ(lineLog->seen.size(), 2u);
}

// A handler that switches the other object off (a game over recycling the board) ends the
// reports to that object at once and leaves the step safe.
TEST_F(PhysicsFixture, TriggerStayHandlerMaySwitchObjectsOff) {
  auto* line = Box({0, 0}, {5, 0.1f}, Layers::Default, "DeadLine");
  line->isTrigger = true;
  auto* lineLog = line->gameObject()->AddComponent<StayLog>();
  lineLog->switchOtherOff = true;
  auto* first = Circle({-1, 0}, 0.5f, Layers::Default, "Hexagon");
  auto* firstLog = first->gameObject()->AddComponent<StayLog>();
  auto* second = Circle({1, 0}, 0.5f, Layers::Default, "Hexagon");
  scene.Tick(1 / 60.f);
  EXPECT_EQ(lineLog->seen.size(), 2u);
  EXPECT_TRUE(firstLog->seen.empty());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  scene.Tick(1 / 60.f);
  EXPECT_EQ(lineLog->seen.size(), 2u);
}

TEST_F(PhysicsFixture, DynamicBodyTakesImpulsesAndFallsUnderScaledGravity) {
  GameObject* debris = Place({0, 0}, Layers::Default, "");
  auto* rb = debris->AddComponent<Rigidbody2D>();
  rb->mass = 2;
  rb->gravityScale = 0.5f;
  rb->angularDrag = 0;
  rb->AddForce({4, 6}, ForceMode::Impulse);
  rb->AddTorque(10, ForceMode::Impulse);
  ExpectNear(rb->velocity, {2, 3}, "velocity after impulse");
  const float dt = 1 / 60.f;
  for (int i = 0; i < 60; ++i) scene.Tick(dt);
  // Each step takes gravity into the velocity first, then moves: after n steps
  // y = 3 n dt - g' dt^2 n (n + 1) / 2 with g' = 9.81 / 2.
  const float g = 9.81f * 0.5f;
  ExpectNear(debris->transform().position(), {2, 3 - g * dt * dt * 60 * 61 / 2}, "position");
  EXPECT_NEAR(rb->velocity.y, 3 - g, 1e-3f);
  EXPECT_NEAR(debris->transform().localRotation(), 10 * kRad2Deg, 1e-2f);

  rb->SetKinematic(true);
  rb->velocity = {};
  rb->AddForce({0, 100}, ForceMode::Impulse);
  scene.Tick(dt);
  EXPECT_EQ(rb->velocity, Vec2{});
  // Switched off and on again (the pool), a body starts at rest.
  rb->SetKinematic(false);
  rb->AddForce({0, 10}, ForceMode::Impulse);
  debris->SetActive(false);
  debris->SetActive(true);
  EXPECT_EQ(rb->velocity, Vec2{});
  rb->simulated = false;
  const Vec2 before = debris->transform().position();
  scene.Tick(dt);
  ExpectNear(debris->transform().position(), before, "not simulated");
}
