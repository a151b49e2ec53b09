// The scene's start-up order, frame order, activity and transforms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScreenSize.h"
#include "platform/Scene.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

class Probe : public Component {
 public:
  explicit Probe(std::string n) : m_Name(std::move(n)) {}
  void Awake() override { g_calls.push_back(m_Name + ".Awake"); }
  void Start() override { g_calls.push_back(m_Name + ".Start"); }
  void Update() override { g_calls.push_back(m_Name + ".Update"); }
  void OnEnable() override { g_calls.push_back(m_Name + ".OnEnable"); }
  void OnDisable() override { g_calls.push_back(m_Name + ".OnDisable"); }
  std::string m_Name;
};

struct SceneFixture : ::testing::Test {
  void SetUp() override { g_calls.clear(); }
  Scene scene;
};
}  // namespace

TEST_F(SceneFixture, BootRunsEveryAwakeBeforeAnyStartThenFrames) {
  auto* a = scene.CreateObject("a");
  auto* b = scene.CreateObject("b", a);
  a->AddComponent<Probe>("A");
  b->AddComponent<Probe>("B");
  auto* hidden = scene.CreateObject("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Probe>("H");
  scene.Boot();
  scene.Tick(1 / 60.f);
  const std::vector<std::string> want = {"A.Awake", "B.Awake", "H.Awake", "A.OnEnable", "B.OnEnable",
                                         "A.Start", "B.Start", "A.Update", "B.Update"};
  EXPECT_EQ(g_calls, want);
}

TEST_F(SceneFixture, DeactivatingAParentDisablesTheSubtreeAndStopsUpdates) {
  auto* a = scene.CreateObject("a");
  auto* b = scene.CreateObject("b", a);
  b->AddComponent<Probe>("B");
  scene.Boot();
  g_calls.clear();
  a->SetActive(false);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(b->activeSelf());
  scene.Tick(1 / 60.f);
  a->SetActive(true);
  scene.Tick(1 / 60.f);
  const std::vector<std::string> want = {"B.OnDisable", "B.OnEnable", "B.Update"};
  EXPECT_EQ(g_calls, want);
}

TEST_F(SceneFixture, ComponentAddedAfterBootAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  scene.Boot();
  auto* o = scene.CreateObject("late");
  o->AddComponent<Probe>("L");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"L.Awake", "L.OnEnable"}));
  scene.Tick(1 / 60.f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"L.Awake", "L.OnEnable", "L.Start", "L.Update"}));
}

TEST_F(SceneFixture, SiblingOrderAndFind) {
  auto* p = scene.CreateObject("p");
  auto* x = scene.CreateObject("x", p);
  auto* y = scene.CreateObject("y", p);
  scene.CreateObject("z", y);
  x->SetAsLastSibling();
  EXPECT_EQ(p->children().back(), x);
  EXPECT_EQ(y->GetSiblingIndex(), 0);
  EXPECT_EQ(p->Find("y/z")->name(), "z");
  EXPECT_EQ(p->Find("y/q"), nullptr);
  EXPECT_EQ(scene.FindObject("z")->parent(), y);
}

TEST_F(SceneFixture, CanvasScaleAndWorldUnits) {
  // 540 x 960 is 16:9: by width or by height, one world unit is 128 canvas units.
  scene.screen() = Screen(540, 960);
  EXPECT_FLOAT_EQ(scene.screen().scaleFactor(), 0.75f);
  EXPECT_FLOAT_EQ(scene.screen().canvasToWorld() * 128, 1.0f);
  // A taller screen scaled by width shows more canvas height; one by height more width.
  scene.screen() = Screen(1080, 2340, 0);
  EXPECT_FLOAT_EQ(scene.screen().canvasSize().x, 720);
  EXPECT_NEAR(scene.screen().canvasSize().y, 1560, 1e-3);
  scene.screen() = Screen(1536, 2048, 1);
  EXPECT_FLOAT_EQ(scene.screen().canvasSize().y, 1280);
  EXPECT_NEAR(scene.screen().canvasSize().x, 960, 1e-3);
}

TEST_F(SceneFixture, TransformsComposeParentsScaleRotationAndAnchors) {
  scene.screen() = Screen(720, 1280);
  auto* root = scene.CreateObject("canvas");
  root->transform().StretchToParent();
  auto* board = scene.CreateObject("board", root);
  board->transform().SetAnchoredPosition({100, 50});
  board->transform().SetLocalScale(2);
  board->transform().SetLocalRotation(90);
  auto* cell = scene.CreateObject("cell", board);
  cell->transform().SetAnchoredPosition({10, 0});
  const Vec2 c = cell->transform().canvasPosition();
  EXPECT_NEAR(c.x, 100, 1e-4);
  EXPECT_NEAR(c.y, 70, 1e-4);
  EXPECT_NEAR(cell->transform().position().x, 100 / 128.0, 1e-5);
  cell->transform().SetPosition({0, 0});
  EXPECT_NEAR(cell->transform().canvasPosition().x, 0, 1e-4);
  EXPECT_NEAR(cell->transform().canvasPosition().y, 0, 1e-4);
  // A top-left anchored HUD item sits at the canvas's corner plus its offset.
  auto* hud = scene.CreateObject("hud", root);
  hud->transform().SetAnchor({0, 1});
  hud->transform().SetAnchoredPosition({20, -20});
  EXPECT_NEAR(hud->transform().canvasPosition().x, -340, 1e-4);
  EXPECT_NEAR(hud->transform().canvasPosition().y, 620, 1e-4);
  // Stretched children take the parent's size.
  EXPECT_FLOAT_EQ(root->transform().size().x, 720);
}

// Inside a read-only pass positions are the same bits as outside, and a transform that moves
// (or is re-parented) during the pass is seen at once by its children.
TEST_F(SceneFixture, ReadOnlyPassGivesTheSameBitsAndSeesChangesMadeDuringIt) {
  scene.screen() = Screen(540, 960);
  auto* root = scene.CreateObject("canvas");
  root->transform().StretchToParent();
  auto* board = scene.CreateObject("board", root);
  board->transform().SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
  board->transform().SetPivot({0.3f, 0.6f});
  board->transform().SetLocalRotation(17.5f);
  auto* other = scene.CreateObject("other", root);
  other->transform().SetAnchoredPosition({-33.3f, 12.1f});
  auto* cell = scene.CreateObject("cell", board);
  cell->transform().SetAnchor({0.25f, 0.75f});
  cell->transform().SetAnchoredPosition({10.7f, -3.1f});
  const auto read = [&] { return cell->transform().LocalToCanvas({1.3f, 2.9f}); };
  const Vec2 before = read();

  const RectTransform::ReadOnlyPass pass;
  EXPECT_EQ(read(), before);
  EXPECT_EQ(read(), before);  // from what the pass kept
  board->transform().SetAnchoredPosition({5, 5});
  const Vec2 moved = read();
  EXPECT_NE(moved, before);
  cell->SetParent(other);
  const Vec2 reparented = read();
  EXPECT_NE(reparented, moved);
  cell->SetParent(board);
  EXPECT_EQ(read(), moved);
}

// The frame loop visits only components whose type has an Update and the start pass only those
// with a Start or an Update; both are read off the type, wherever in its bases the hook is.
namespace {
class UpdatesThroughItsBase : public Probe {
 public:
  using Probe::Probe;
  void Awake() override { g_calls.push_back(m_Name + ".Awake"); }
};
class StartsOnly : public Component {
 public:
  void Start() override { g_calls.push_back("S.Start"); }
};
class Inert : public Component {
 public:
  void Awake() override { g_calls.push_back("I.Awake"); }
};
class UpdatesOnly : public Component {
 public:
  void Update() override { g_calls.push_back("U.Update"); }
};
static_assert(UpdatesEachFrame<Probe> && NeedsStart<Probe>);
static_assert(UpdatesEachFrame<UpdatesThroughItsBase> && NeedsStart<UpdatesThroughItsBase>);
static_assert(!UpdatesEachFrame<StartsOnly> && NeedsStart<StartsOnly>);
static_assert(!UpdatesEachFrame<Inert> && !NeedsStart<Inert>);
static_assert(UpdatesEachFrame<UpdatesOnly> && NeedsStart<UpdatesOnly>);
}  // namespace

TEST_F(SceneFixture, OnlyComponentsWithAnUpdateAreVisitedInCreationOrderThroughSwitchesAndDestroys) {
  auto* a = scene.CreateObject("a");
  auto* b = scene.CreateObject("b");
  a->AddComponent<Inert>();
  a->AddComponent<UpdatesThroughItsBase>("A");
  b->AddComponent<StartsOnly>();
  auto* bu = b->AddComponent<UpdatesOnly>();
  a->AddComponent<Probe>("P");
  scene.Boot();
  scene.Tick(1 / 60.f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"I.Awake", "A.Awake", "P.Awake", "A.OnEnable", "P.OnEnable", "A.Start",
                                               "S.Start", "P.Start", "A.Update", "U.Update", "P.Update"}));

  // Switched off, back on, destroyed; one added after boot joins at the end.
  g_calls.clear();
  bu->SetEnabled(false);
  scene.Tick(1 / 60.f);
  bu->SetEnabled(true);
  auto* late = scene.CreateObject("late");
  late->AddComponent<UpdatesOnly>();
  scene.Tick(1 / 60.f);
  scene.Destroy(b);
  scene.Tick(1 / 60.f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "P.Update",                          //
                                               "A.Update", "U.Update", "P.Update", "U.Update",  //
                                               "A.Update", "P.Update", "U.Update"}));

  // Past the registry's compaction (every 600 frames) the order and the set stay the same.
  for (int i = 0; i < 600; ++i) scene.Tick(1 / 60.f);
  g_calls.clear();
  scene.Tick(1 / 60.f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "P.Update", "U.Update"}));
}
