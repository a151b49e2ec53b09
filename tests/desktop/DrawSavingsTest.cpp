// The renderer's savings change no pixel: every set-up of the screen table is drawn frame after
// frame, with the scene ticking, by a renderer with them and one without, and the pictures
// compared. Calls left out (covered, or masked away) and the layer kept under a backdrop give the
// very same pixels. Panels composed once at their size are blended onto the screen 1:1, where
// each piece was a scaled blend before, and SDL's 1:1 blend (a faster routine) rounds otherwise:
// with them a channel may differ by up to kBlendRounding of 255.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/screens/ScreenShots.h"
#include "desktop/DemoScene.h"
#include "desktop/Offscreen.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/Vibration.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr int kW = 540, kH = 960;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kStartUpFrames = 45, kSettleFrames = 100;  // as the screenshots take them
// Frames drawn before the first comparison: pictures under a cover are painted a few a frame,
// within a time, so the two renderers may differ in which they have until all are painted.
constexpr int kWarmFrames = 4;
constexpr int kComparedFrames = 4;  // the first one draws the layer, the next ones reuse it
constexpr int kBlendRounding = 3;

struct Difference {
  int pixels = 0, worst = 0, x = -1, y = -1;
};

Difference Compare(const desktop::Offscreen& a, const desktop::Offscreen& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const SDL_Color p = a.Pixel(x, y), q = b.Pixel(x, y);
      const int delta = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      if (delta == 0) continue;
      if (d.pixels++ == 0) d.x = x, d.y = y;
      d.worst = std::max(d.worst, delta);
    }
  return d;
}

class DrawSavings : public ::testing::TestWithParam<std::string> {};

TEST_P(DrawSavings, ChangeNoPixel) {
  engine::MemoryPreferenceStore prefs;
  engine::FakeVibration vibration;
  engine::Scene scene;
  scene.SetPrefs(&prefs);
  scene.screen().width = kW;
  scene.screen().height = kH;
  app::AppOptions options;
  options.seed = 0;
  options.vibration = &vibration;
  app::BuildScene(scene, options);
  desktop::Offscreen saving(kW, kH), exact(kW, kH), plain(kW, kH);
  ASSERT_TRUE(saving.ok() && exact.ok() && plain.ok());
  exact.renderer().SetSavings({true, true, false});
  plain.renderer().SetSavings({false, false, false});
  for (int i = 0; i < kStartUpFrames; ++i) scene.Tick(kStep);
  ASSERT_TRUE(app::OpenScreenForShot(scene, GetParam()));
  for (int i = 0; i < kSettleFrames; ++i) scene.Tick(kStep);
  for (int i = 0; i < kWarmFrames + kComparedFrames; ++i) {
    scene.Tick(kStep);
    saving.Draw(scene);
    exact.Draw(scene);
    plain.Draw(scene);
    if (i < kWarmFrames) continue;
    const Difference d = Compare(exact, plain), rounded = Compare(saving, plain);
    EXPECT_EQ(d.pixels, 0) << "frame " << i << ": " << d.pixels << " pixels differ, by up to " << d.worst
                           << ", the first at " << d.x << "," << d.y;
    EXPECT_LE(rounded.worst, kBlendRounding) << "frame " << i << ": " << rounded.pixels << " pixels differ, the first at "
                                             << rounded.x << "," << rounded.y;
    if ((d.pixels || rounded.worst > kBlendRounding) && std::getenv("VORREL_SAVE_DIFF")) {
      saving.SavePng("saving-" + GetParam() + ".png");
      plain.SavePng("plain-" + GetParam() + ".png");
      break;
    }
  }
}

// The layer is made again when something it holds changed (beneath the pop-up, or above it once
// the pop-up has stood still), and a frame at rest makes none: each change is drawn over three
// frames, the same pixels as without the layer each time, and the third frame reuses the layer.
TEST(DrawSavingsLayer, FollowsWhatChanges) {
  engine::Scene scene;
  desktop::DemoScene demo = desktop::BuildDemoScene(scene, {});
  desktop::AddDemoPopup(scene, demo);
  engine::GameObject* score = scene.FindObject("Score");
  engine::GameObject* claim = scene.FindObject("Claim");
  ASSERT_TRUE(score && claim);
  desktop::Offscreen saving(kW, kH), plain(kW, kH);
  saving.renderer().SetSavings({true, true, false});
  plain.renderer().SetSavings({false, false, false});
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"a block beneath", [&] { desktop::SetDemoBlock(demo, 38, 5); }},
      {"a label beneath", [&] { demo.english->text = "Changed"; }},
      {"a block beneath fades", [&] { demo.blocks[38]->GetComponent<engine::Image>()->color.a = 0.5f; }},
      {"the pop-up's own label", [&] { score->GetComponent<engine::Text>()->text = "99,999"; }},
      {"the pop-up's button", [&] { claim->GetComponent<engine::Image>()->color = engine::Color::Hex(0x3366FF); }},
      {"the pop-up closes", [&] { scene.FindObject("Shade")->SetActive(false); }},
      {"a block with no pop-up", [&] { desktop::SetDemoBlock(demo, 37, 7); }},
  };
  for (const Step& step : steps) {
    step.change();
    uint64_t redraws = 0;
    for (int frame = 0; frame < 3; ++frame) {
      const uint64_t before = saving.renderer().layerRedraws();
      saving.Draw(scene);
      plain.Draw(scene);
      redraws = saving.renderer().layerRedraws() - before;
      const Difference d = Compare(saving, plain);
      EXPECT_EQ(d.pixels, 0) << step.what << ", frame " << frame << ": the first at " << d.x << "," << d.y;
    }
    EXPECT_EQ(redraws, 0u) << step.what << ": the layer is made again at rest";
  }
}

// What changes every frame (a block pulsing, with its number over it) is drawn over the layer's
// copy, with what overlaps it: the same pixels each frame, and once the pulse is known the layer
// is not drawn into. Under a pop-up's shade it is drawn into the layer again (from the picture of
// what lies below the block), with the same pixels.
TEST(DrawSavingsLayer, DrawsWhatChangesEachFrameOverIt) {
  engine::Scene scene;
  desktop::DemoScene demo = desktop::BuildDemoScene(scene, {});
  desktop::SetDemoBlock(demo, 39, 5);
  auto* pulsing = demo.blocks[39]->GetComponent<engine::Image>();
  // Both with panels composed (which round otherwise), so the pictures must be the same.
  desktop::Offscreen saving(kW, kH), plain(kW, kH);
  plain.renderer().SetSavings({false, false, true});
  // The layer's redraws over the second half of the frames.
  auto pulse = [&](const char* what, int frames) {
    uint64_t redraws = 0;
    for (int frame = 0; frame < frames; ++frame) {
      pulsing->color.a = 0.4f + 0.05f * static_cast<float>(frame % 10);
      const uint64_t before = saving.renderer().layerRedraws();
      saving.Draw(scene);
      plain.Draw(scene);
      if (frame >= frames / 2) redraws += saving.renderer().layerRedraws() - before;
      const Difference d = Compare(saving, plain);
      EXPECT_EQ(d.pixels, 0) << what << ", frame " << frame << ": the first at " << d.x << "," << d.y;
    }
    return redraws;
  };
  EXPECT_EQ(pulse("a block pulsing", 12), 0u) << "the pulse is drawn into the layer";
  desktop::AddDemoPopup(scene, demo);
  EXPECT_GT(pulse("a block pulsing under a pop-up", 12), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DrawSavings, ::testing::ValuesIn(app::ShotScreens()),
                         [](const ::testing::TestParamInfo<std::string>& shot) {
                           std::string name = shot.param;
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

}  // namespace
