// The four player settings and the vibration gate.
#include <gtest/gtest.h>

#include "online/BackendManager.h"
#include "fakes/FakeBackend.h"
#include "platform/HeadlessRunner.h"
#include "platform/Vibration.h"
#include "services/GameSettingManager.h"

using namespace engine;

namespace {

// Tests how the player settings are loaded, flipped, stored and acted on. Boot builds a new scene
// over the same preference store, so calling it twice in a test plays the part of restarting the
// app. The vibration and backend fakes also outlast a boot and record what the settings manager
// causes.
struct SettingsFixture : ::testing::Test {
  // The store and the fakes are declared before the runner, so they are destroyed after it and its
  // scene never holds pointers to dead objects.
  MemoryPreferenceStore prefs;
  FakeVibration vibration;
  FakeBackend backend;
  std::unique_ptr<HeadlessRunner> runner;
  GameSettingManager* settings = nullptr;
  BackendManager* backendManager = nullptr;

  void Boot() {
    runner.reset();  // the previous run's scene goes first
    runner = std::make_unique<HeadlessRunner>(&prefs);
    auto* managers = runner->scene().CreateObject("Managers");
    settings = managers->AddComponent<GameSettingManager>();
    settings->vibration = &vibration;
    backendManager = managers->AddComponent<BackendManager>();
    backendManager->backend = &backend;
    runner->Boot();
  }
};

}  // namespace

TEST_F(SettingsFixture, FreshInstallHasEverySettingOnAndOnlyOneMeansOn) {
  Boot();
  EXPECT_TRUE(settings->bgm && settings->sfx && settings->vib && settings->push);
  EXPECT_TRUE(settings->canVib);
  // Reading the defaults must not store them.
  EXPECT_TRUE(prefs.values().empty());

  prefs.SetInt("bgm", 0);
  prefs.SetInt("sfx", 2);  // a corrupted value reads as off
  prefs.SetInt("vib", 1);
  // The integer read does not accept this string, so push falls back to its default, on.
  prefs.SetString("push", "1");  // not an integer preference
  Boot();
  EXPECT_FALSE(settings->bgm);
  EXPECT_FALSE(settings->sfx);
  EXPECT_TRUE(settings->vib);
  EXPECT_TRUE(settings->push);
}

TEST_F(SettingsFixture, SavesFlipAndStoreOneOrZero) {
  Boot();
  settings->SaveBgm();
  settings->SaveSfx();
  settings->SaveVib();
  // The fallback of -1 separates a stored 0 from a value that was never written.
  EXPECT_EQ(prefs.GetInt("bgm", -1), 0);
  EXPECT_EQ(prefs.GetInt("sfx", -1), 0);
  EXPECT_EQ(prefs.GetInt("vib", -1), 0);
  settings->SaveBgm();
  EXPECT_EQ(prefs.GetInt("bgm", -1), 1);
  Boot();
  EXPECT_TRUE(settings->bgm);
  EXPECT_FALSE(settings->sfx);
  EXPECT_FALSE(settings->vib);
}

TEST_F(SettingsFixture, PushSwitchTellsTheBackendItsTag) {
  Boot();
  // The tag marks a refusal: switching push off adds it, switching it on again removes it.
  settings->SavePush();
  EXPECT_EQ(prefs.GetInt("push", -1), 0);
  settings->SavePush();
  EXPECT_EQ(prefs.GetInt("push", -1), 1);
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(backend.calls[0].name, "AddPlayerTag");
  EXPECT_EQ(backend.calls[1].name, "RemovePlayerTag");
  EXPECT_EQ(backend.calls[0].argument, R"({"tag":"NotAllow"})");

  backendManager->loginState = LoginStates::OffLine;  // every backend write is skipped offline
  // Offline the choice is still stored locally, but the backend's call count stays at 2.
  settings->SavePush();
  EXPECT_EQ(prefs.GetInt("push", -1), 0);
  EXPECT_EQ(backend.calls.size(), 2u);
}

TEST_F(SettingsFixture, VibrationPulsesAtMostOncePerHundredthOfASecond) {
  Boot();
  EXPECT_TRUE(settings->Vibrate());
  EXPECT_FALSE(settings->Vibrate());  // the same frame: the gate is closed
  EXPECT_FALSE(settings->canVib);
  // One frame is about 0.0167 s, longer than the 0.01 s gate, so a single tick opens it again.
  runner->Tick();  // 1/60 s later
  EXPECT_TRUE(settings->canVib);
  EXPECT_TRUE(settings->Vibrate());
  EXPECT_EQ(vibration.pulses, (std::vector<int>{10, 10}));

  // Opens the gate first, so the refusal below can only come from the setting.
  runner->Tick();
  settings->SaveVib();
  EXPECT_FALSE(settings->Vibrate());
  EXPECT_EQ(vibration.pulses.size(), 2u);
}
