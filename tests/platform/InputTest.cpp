// The one touch and its phases, through the headless runner.
#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessRunner.h"

using namespace engine;

namespace {
// Records what a component sees of the touch in each Update, with -1 standing for no touch, so
// that a test can compare a whole run of frames at once. Tests feed the input through the runner's
// canvas helpers or straight into Input, then check the recorded list.
struct PhaseRecorder : Component {
  void Update() override {
    Input& in = scene().input();
    phases.push_back(in.touchCount() ? static_cast<int>(in.GetTouch(0).phase) : -1);
    if (in.GetKeyDown(Key::Back)) ++backs;
  }
  std::vector<int> phases;
  int backs = 0;
};
constexpr int kNone = -1, kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3;
}  // namespace

TEST(Input, PhasesFollowTheFingerOneChangePerFrame) {
  HeadlessRunner run;
  auto* rec = run.scene().CreateObject("rec")->AddComponent<PhaseRecorder>();
  run.Boot();
  run.Tick();
  run.PressCanvas({0, 0});
  run.Tick();
  run.MoveCanvas({10, 0});
  run.ReleaseCanvas({10, 0});
  run.Tick();
  // Six entries come from three Tick calls because PressCanvas, MoveCanvas and ReleaseCanvas each
  // run a frame too.
  EXPECT_EQ(rec->phases, (std::vector<int>{kNone, kBegan, kStationary, kMoved, kEnded, kNone}));
}

TEST(Input, PressAndReleaseInOneFrameStillGiveBeganThenEnded) {
  HeadlessRunner run;
  auto* rec = run.scene().CreateObject("rec")->AddComponent<PhaseRecorder>();
  run.Boot();
  Input& in = run.scene().input();
  // Calling Input directly runs no frame, so down and up are both waiting before the first Update;
  // the release must be held back one frame.
  in.PointerDown({5, 5});
  in.PointerUp({5, 5});
  in.KeyDown(Key::Back);
  run.Tick(3);
  EXPECT_EQ(rec->phases, (std::vector<int>{kBegan, kEnded, kNone}));
  EXPECT_EQ(rec->backs, 1);
}

TEST(Input, SecondFingerIsIgnoredWithMultiTouchOff) {
  HeadlessRunner run;
  auto* rec = run.scene().CreateObject("rec")->AddComponent<PhaseRecorder>();
  run.Boot();
  run.PressCanvas({0, 0});
  run.PressCanvas({50, 50});
  EXPECT_EQ(rec->phases, (std::vector<int>{kBegan, kStationary}));
  EXPECT_FLOAT_EQ(run.scene().input().GetTouch(0).position.x, run.scene().CanvasToScreen({0, 0}).x);
}
