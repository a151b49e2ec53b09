// Scripted inputs before a screenshot.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/DemoScene.h"
#include "desktop/Script.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

using namespace engine;

namespace {

class Script : public ::testing::Test {
 protected:
  void SetUp() override {
    demo = desktop::BuildDemoScene(scene, {0, 0});
    scene.Boot();
    host.tick = [this] {
      scene.Tick(1.0f / 60);
      ++ticks;
    };
    host.shot = [this](const std::string& file) {
      shots.push_back(file);
      return true;
    };
  }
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
  ASSERT_TRUE(Run("tap " + std::to_string(cell.x) + " " + std::to_string(cell.y) + "\ntap Cell20 # again")) << error;
  EXPECT_TRUE(demo.blocks[20]->activeSelf());
  EXPECT_EQ(demo.blocks[20]->GetComponent<Image>()->sprite, "hex/1") << "placed, then raised";
  EXPECT_EQ(demo.taps->text, "Taps: 2");
  EXPECT_EQ(ticks, 6);
}

TEST_F(Script, WaitsAndShots) {
  ASSERT_TRUE(Run("wait 0.5; frames 3; shot a.png;; back; shot b.png")) << error;
  EXPECT_EQ(ticks, 30 + 3 + 1);
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(Script, BadStepsStopWithTheirLine) {
  for (const char* bad : {"tap 1", "tap NoSuchThing", "wait x", "wait -1", "jump 3", "shot", "frames 1e9"}) {
    EXPECT_FALSE(Run(std::string("frames 1\n") + bad)) << bad;
    EXPECT_NE(error.find("step 2"), std::string::npos) << error;
  }
}
