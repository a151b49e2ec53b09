// The scene's registry and the single-instance base: who is reachable, and when.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

using namespace engine;

namespace {

// Checks who can be reached through a scene's registry and through the static Instance of a
// single-instance component, and when each becomes available or goes away. Manager notes whether
// Instance already points to it inside Awake, while Port and FortyTwo stand for a plain interface
// that is handed in with Provide. Instance is shared by all scenes in the process, so tests must
// let their scenes end. Misuse ends the program, which the death tests match by message.
class Manager : public SingleInstance<Manager> {
 public:
  // This override calls no base Awake, so the instance must already be claimed by the time Awake
  // runs.
  void Awake() override { seenInAwake = Instance == this; }
  bool seenInAwake = false;
};

struct Port {
  virtual ~Port() = default;
  virtual int Answer() = 0;
};
struct FortyTwo : Port {
  int Answer() override { return 42; }
};

TEST(Registry, InstanceLivesFromAwakeToDestroy) {
  {
    Scene scene;
    GameObject* o = scene.CreateObject("M");
    auto* m = o->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance, nullptr);  // not before Awake
    EXPECT_EQ(scene.Find<Manager>(), nullptr);
    scene.Boot();
    EXPECT_TRUE(m->seenInAwake);
    EXPECT_EQ(&scene.Get<Manager>(), m);
    scene.Destroy(o);
    EXPECT_EQ(Manager::Instance, nullptr);
    EXPECT_EQ(scene.Find<Manager>(), nullptr);
    // Added after boot: claimed at once.
    auto* again = scene.CreateObject("M2")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance, again);
  }
  EXPECT_EQ(Manager::Instance, nullptr);  // the scene's end clears it
}

TEST(Registry, WiredInterfacesAreReachedByTheirType) {
  Scene scene;
  FortyTwo port;
  scene.Provide<Port>(port);
  EXPECT_EQ(scene.Get<Port>().Answer(), 42);
  // Withdraw takes the same object that was provided; afterwards Find gives null, where Get would
  // end the program.
  scene.registry().Withdraw<Port>(port);
  EXPECT_EQ(scene.Find<Port>(), nullptr);
}

using RegistryDeathTest = ::testing::Test;

TEST_F(RegistryDeathTest, ASecondLiveInstanceStopsTheProgram) {
  // EXPECT_DEATH runs its block in a child process, so the instances claimed there do not carry
  // over into later checks.
  EXPECT_DEATH(
      {
        Scene scene;
        scene.CreateObject("A")->AddComponent<Manager>();
        scene.CreateObject("B")->AddComponent<Manager>();
        scene.Boot();
      },
      "a second live .*Manager");
  // The claim reaches across scenes: the second Manager is alone in its own scene but still
  // clashes with the first.
  EXPECT_DEATH(
      {
        Scene first;
        first.CreateObject("A")->AddComponent<Manager>();
        first.Boot();
        Scene second;
        second.CreateObject("B")->AddComponent<Manager>();
        second.Boot();
      },
      "a second live .*Manager");
}

TEST_F(RegistryDeathTest, CodeWithoutAnObjectNeedsExactlyOneLiveScene) {
  EXPECT_EQ(Scene::LiveOrNone("test"), nullptr);
  EXPECT_DEATH(Scene::Live("EncDec"), "EncDec: no live scene");
  {
    // The inner block ends this scene before the next check; still alive, it would raise the
    // expected count of 2 to 3.
    Scene only;
    EXPECT_EQ(&Scene::Live("test"), &only);
  }
  EXPECT_DEATH(
      {
        Scene old;
        Scene fresh;  // built before the old one is gone
        Scene::Live("EncDec");
      },
      "EncDec: 2 scenes alive at once");
}

TEST_F(RegistryDeathTest, GetOfAMissingPartNamesIt) {
  EXPECT_DEATH(
      {
        Scene scene;
        scene.Get<Port>();
      },
      "Port is not in the scene");
}

}  // namespace
