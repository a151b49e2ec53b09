// Emission, motion and the play state of particle emitters.
#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessRunner.h"
#include "platform/ui/ParticleSystem.h"

using namespace engine;

namespace {

// Drives emitters through a headless scene and checks particle counts, motion and play state.
// MakeEmitter supplies a common set-up with ranged lifetime, speed and size, and each test
// overrides the fields it needs exact before time moves on. Time advances in two ways: the runner
// ticks the whole scene, while Simulate steps one emitter by a chosen amount, which lets counts
// and positions be worked out by hand.
ParticleSystem* MakeEmitter(Scene& scene, bool playOnAwake = false) {
  auto* ps = scene.CreateObject("fx")->AddComponent<ParticleSystem>();
  ps->playOnAwake = playOnAwake;
  ps->startLifetime = {0.5f, 1.5f};
  ps->startSpeed = {2, 6};
  ps->startSize = {0.2f, 0.4f};
  ps->shapeAngle = 180;
  ps->shapeRadius = 1;
  ps->gravityModifier = 1;
  return ps;
}

// Positions after a fixed run from the same seed.
std::vector<float> RunFromSeed(uint64_t seed) {
  HeadlessRunner runner;
  // The seed is set before Boot and before any time passes, so every random draw of the emission
  // comes from it.
  runner.scene().random().Seed(seed);
  ParticleSystem* ps = MakeEmitter(runner.scene(), true);
  ps->bursts.push_back({0, 5});
  runner.Boot();
  runner.RunSeconds(0.7f);
  std::vector<float> out;
  for (const Particle& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
  return out;
}

TEST(ParticleSystemTest, EmissionIsDeterministicForTheScenesSeed) {
  const std::vector<float> a = RunFromSeed(7);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, RunFromSeed(7));
  EXPECT_NE(a, RunFromSeed(8));
}

TEST(ParticleSystemTest, RateAndBurstsCountAndALoopRepeatsTheBursts) {
  HeadlessRunner runner;
  ParticleSystem* ps = MakeEmitter(runner.scene());
  // A lifetime of 10 s outlasts the 1.25 s simulated below, so no particle dies and the count
  // equals the total emitted.
  ps->startLifetime = 10;
  ps->rateOverTime = 10;
  ps->duration = 1;
  ps->bursts.push_back({0, 3});
  ps->bursts.push_back({0.5f, 4});
  runner.Boot();
  runner.RunSeconds(1);
  EXPECT_EQ(ps->particleCount(), 0);  // not played yet
  ps->Play();
  ps->Simulate(0.25f);
  // The burst at time 0 gives 3, and 10 per second over 0.25 s gives 2.5, of which 2 are out.
  EXPECT_EQ(ps->particleCount(), 3 + 2);
  ps->Simulate(0.5f);
  // The half particle left over is carried on: 0.75 s at 10 per second makes 7.5, so 7 in total,
  // plus the burst of 4 at 0.5 s.
  EXPECT_EQ(ps->particleCount(), 3 + 7 + 4);
  ps->Simulate(0.5f);  // into the second cycle: the time-0 burst again
  EXPECT_EQ(ps->particleCount(), 3 + 12 + 4 + 3);
  ps->maxParticles = 20;
  ps->Emit(50);
  EXPECT_EQ(ps->particleCount(), 22);  // already over the cap: no more
}

TEST(ParticleSystemTest, ParticlesMoveFallAndDie) {
  HeadlessRunner runner;
  ParticleSystem* ps = MakeEmitter(runner.scene());
  ps->startLifetime = 1;
  ps->startSpeed = 4;
  // With no angle and no radius the particle starts at the origin and goes straight up, so x stays
  // 0.
  ps->shapeAngle = 0;
  ps->shapeRadius = 0;
  ps->gravityModifier = 0.5f;
  ps->startColor = Color{1, 0, 0, 0.8f};
  ps->fadeOut = true;
  runner.Boot();
  ps->Emit(1);
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.velocity.y, 4 - 0.5f * ParticleSystem::kGravity * 0.5f, 1e-4);
  EXPECT_NEAR(p.position.x, 0, 1e-5);
  // The step updates velocity first and then moves by the new velocity for the full 0.5 s, so the
  // position follows from the final velocity, not the average.
  EXPECT_NEAR(p.position.y, p.velocity.y * 0.5f, 1e-4);
  // Halfway through a lifetime of 1 s the fade leaves half of the starting alpha: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(p.color.a, 0.4f, 1e-5);
  EXPECT_EQ(p.color.r, 1);
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, StopLetsParticlesFinishClearRemovesThemAndChildrenFollow) {
  HeadlessRunner runner;
  Scene& scene = runner.scene();
  ParticleSystem* ps = MakeEmitter(scene);
  auto* child = scene.CreateObject("spark", ps->gameObject())->AddComponent<ParticleSystem>();
  // With its own start switched off, the child can only be playing because the parent's Play
  // reached it.
  child->playOnAwake = false;
  runner.Boot();
  ps->Play();
  EXPECT_TRUE(child->isPlaying());
  runner.RunSeconds(0.5f);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(child->isEmitting());
  const int left = ps->particleCount();
  runner.Tick();
  EXPECT_LE(ps->particleCount(), left);
  // Lifetimes are at least 0.5 s, so particles emitted shortly before Stop outlive one more tick.
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_TRUE(ps->IsAlive());
  ps->Clear();
  EXPECT_EQ(ps->particleCount() + child->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemTest, PlayOnAwakeIsReadAfterARunTimeBuilderHasSetIt) {
  HeadlessRunner runner;
  runner.Boot();
  ParticleSystem* quiet = MakeEmitter(runner.scene(), false);
  ParticleSystem* lively = MakeEmitter(runner.scene(), true);
  // MakeEmitter sets playOnAwake after AddComponent has returned, on a scene already booted, so a
  // flag read during AddComponent would be missed.
  runner.Tick();
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(lively->isPlaying());
  lively->Stop();
  lively->Clear();
  lively->gameObject()->SetActive(false);
  lively->gameObject()->SetActive(true);  // shown again: plays again
  runner.Tick();
  EXPECT_TRUE(lively->isPlaying());
}

TEST(ParticleSystemTest, OneShotEndsAfterItsCycleAndLastParticle) {
  HeadlessRunner runner;
  ParticleSystem* ps = MakeEmitter(runner.scene(), true);
  ps->loop = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  ps->bursts.push_back({0, 6});
  ps->startLifetime = 0.5f;
  runner.Boot();
  runner.Tick();
  EXPECT_EQ(ps->particleCount(), 6);
  runner.RunSeconds(0.3f);
  // Past the 0.2 s cycle emission is over, but the burst lives 0.5 s, so the system still counts
  // as playing until those particles die.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  runner.RunSeconds(0.3f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();  // a fresh cycle
  runner.Tick();
  EXPECT_EQ(ps->particleCount(), 6);
}

}  // namespace
