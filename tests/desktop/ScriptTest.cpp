// Scripted inputs before a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <vector>

#include "app/App.h"
#include "desktop/DemoScene.h"
#include "desktop/Script.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Graphic.h"
#include "screens/UIManager.h"

using namespace engine;

namespace {

// Runs script text against a booted demo scene through a host that records instead of drawing, so
// tests can check frame counts and shot names exactly.
class Script : public ::testing::Test {
 protected:
  void SetUp() override {
    demo = desktop::BuildDemoScene(scene, {0, 0});
    scene.Boot();
    // One host tick is one scene step of 1/60 s, so the counter measures how much game time a
    // script took.
    host.tick = [this] {
      scene.Tick(1.0f / 60);
      ++ticks;
    };
    // Only the name is kept and no file is written; returning true reports the shot as taken, so
    // the script goes on.
    host.shot = [this](const std::string& file) {
      shots.push_back(file);
      return true;
    };
  }
  // The old message is cleared first, so a test that calls this in a loop can't pass on an error
  // left by an earlier script.
  bool Run(const std::string& steps) {
    error.clear();
    return desktop::RunScript(steps, scene, host, error);
  }
  Scene scene;
  desktop::DemoScene demo;
  desktop::ScriptHost host;
  int ticks = 0;
  std::vector<std::string> shots;
  std::string error;
};

}  // namespace

TEST_F(Script, TapsReachTheSceneByPositionAndByName) {
  const Vec2 cell = demo.cells[20]->transform().canvasPosition();
  // The same cell is hit twice, first by its canvas position and then by object name. The text
  // after # must be skipped, not read as part of the name.
  ASSERT_TRUE(Run("tap " + std::to_string(cell.x) + " " + std::to_string(cell.y) + "\ntap Cell20 # again")) << error;
  EXPECT_TRUE(demo.blocks[20]->activeSelf());
  EXPECT_EQ(demo.blocks[20]->GetComponent<Image>()->sprite, "hex/1") << "placed, then raised";
  EXPECT_EQ(demo.taps->text, "Taps: 2");
  EXPECT_EQ(ticks, 6);
}

TEST_F(Script, WaitsAndShots) {
  ASSERT_TRUE(Run("wait 0.5; frames 3; shot a.png;; back; shot b.png")) << error;
  // 0.5 s at 60 ticks per second gives 30, the frames step gives 3, and back accounts for the last
  // one. The shots and the empty step between the two semicolons add none.
  EXPECT_EQ(ticks, 30 + 3 + 1);
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(Script, BadStepsStopWithTheirLine) {
  for (const char* bad : {"tap 1", "tap NoSuchThing", "wait x", "wait -1", "jump 3", "shot", "frames 1e9"}) {
    // A valid step goes first, so the failing one is the second and the message must count steps
    // from 1.
    EXPECT_FALSE(Run(std::string("frames 1\n") + bad)) << bad;
    EXPECT_NE(error.find("step 2"), std::string::npos) << error;
  }
}

// The README's example, played as `vorrel --screenshot` plays it: a new player in memory, two
// frames, then the steps. It must end where the README says it does.
TEST(ScriptReadme, TheExampleEndsOnTheBoostOfferOfTheFirstGame) {
  std::ifstream in(std::string(VORREL_SOURCE_DIR) + "/README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch example;
  ASSERT_TRUE(std::regex_search(readme, example,
                                std::regex("vorrel --screenshot out.png --script \"([^\"]+)\" +# (.*)")));
  EXPECT_NE(example[2].str().find("boost offer"), std::string::npos) << example[2];

  // Declared before the scene, which keeps a pointer to it, so it is destroyed after the scene.
  MemoryPreferenceStore prefs;
  Scene scene;
  scene.SetPrefs(&prefs);
  app::AppOptions options;
  options.seed = 1;
  app::BuildScene(scene, options);
  scene.Boot();
  desktop::ScriptHost host;
  host.tick = [&] { scene.Tick(1.0f / 60); };
  host.shot = [](const std::string&) { return true; };
  host.tick();
  host.tick();
  std::string error;
  ASSERT_TRUE(desktop::RunScript(example[1].str(), scene, host, error)) << error;
  // These two checks stop the test before back() could be called through a null manager or on an
  // empty list.
  ASSERT_NE(UIManager::Instance, nullptr);
  ASSERT_FALSE(UIManager::Instance->uiList.empty());
  EXPECT_EQ(UIManager::Instance->uiList.back(), "BoostUI");
}
