// The mixer and the synthesised sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "desktop/Mixer.h"
#include "desktop/Synth.h"

using desktop::Clip;
using desktop::Mixer;

namespace {

// Drives the mixer by hand and measures the generated clips. Test clips and mixers both run at
// 1000 samples a second, so at pitch 1 one output frame uses one clip sample and positions can be
// worked out by counting. Each call of Left moves the playing voices forward, so the order and
// length of these calls are part of each test.
Clip Constant(float value, int length) { return {std::vector<float>(length, value), 1000}; }

// The buffer is interleaved stereo, two floats a frame. Both channels must match, so returning one
// of them loses nothing.
std::vector<float> Left(Mixer& m, int frames) {
  std::vector<float> buf(2 * frames), left(frames);
  m.Mix(buf.data(), frames);
  for (int i = 0; i < frames; ++i) {
    EXPECT_EQ(buf[2 * i], buf[2 * i + 1]);
    left[i] = buf[2 * i];
  }
  return left;
}

}  // namespace

TEST(Mixer, OverlappingOneShotsSum) {
  Mixer m(1000);
  m.AddClip("a", Constant(0.25f, 100));
  m.AddClip("b", Constant(0.1f, 50));
  EXPECT_GT(m.Play("a", 1, 1, false), 0);
  EXPECT_GT(m.Play("b", 1, 1, false), 0);
  EXPECT_GT(m.Play("b", 2, 1, false), 0);  // the same clip twice, one louder
  const auto out = Left(m, 120);
  // 0.25 + 0.1 + 2 * 0.1 = 0.55. The two short voices end after 50 frames, leaving 0.25 until
  // frame 100.
  EXPECT_NEAR(out[0], 0.55f, 1e-6);
  EXPECT_NEAR(out[49], 0.55f, 1e-6);
  EXPECT_NEAR(out[50], 0.25f, 1e-6);
  EXPECT_NEAR(out[99], 0.25f, 1e-6);
  EXPECT_EQ(out[100], 0.0f);
  EXPECT_EQ(m.voiceCount(), 0u) << "finished one-shots are dropped";
  EXPECT_EQ(m.Play("missing", 1, 1, false), 0);

  // Many at once: louder, but never past full scale.
  for (int i = 0; i < 8; ++i) m.Play("a", 1, 1, false);
  // Eight voices of 0.25 would add up to 2.0, so the output has to be limited, while the 0.55
  // above came through unchanged.
  const auto loud = Left(m, 10);
  EXPECT_GT(loud[0], 0.95f);
  EXPECT_LE(loud[0], 1.0f);
}

// The music asked for before its clip is made (the clips are made while the first frame
// draws) waits silently, then plays from its start; an unknown name still plays nothing.
TEST(Mixer, AVoiceOfAnExpectedClipWaitsForIt) {
  Mixer m(1000);
  m.Expect("music");
  const int voice = m.Play("music", 1, 1, true);
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(m.IsPlaying(voice));
  EXPECT_EQ(Left(m, 10)[0], 0.0f);
  // Each sample's value tells its position. Had the ten silent frames moved the voice on, the
  // first value would be 10 / 200 and not 0.
  std::vector<float> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[i] = i / 200.0f;
  m.AddClip("music", {ramp, 1000});
  const auto out = Left(m, 3);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 2 / 200.0f) << "from the clip's beginning";
  EXPECT_EQ(m.Play("other", 1, 1, false), 0);

  m.Expect("silent");
  ASSERT_GT(m.Play("silent", 1, 1, false), 0);
  m.AddClip("silent", Clip{});
  // The one voice left is the looping music.
  EXPECT_EQ(m.voiceCount(), 1u) << "an expected clip that came empty drops its voices";
}

TEST(Mixer, PitchResamples) {
  Mixer m(1000);
  std::vector<float> ramp(1000);
  for (int i = 0; i < 1000; ++i) ramp[i] = i / 1000.0f;
  m.AddClip("ramp", {ramp, 1000});
  EXPECT_FLOAT_EQ(m.ClipLength("ramp"), 1.0f);
  const int v = m.Play("ramp", 1, 2, false);
  // 499 frames at pitch 2 use 998 of the 1000 samples, so the voice is still playing; two more
  // frames take it past the end.
  const auto first = Left(m, 499);
  EXPECT_NEAR(first[100], ramp[200], 1e-6) << "pitch 2 reads the clip twice as fast";
  EXPECT_TRUE(m.IsPlaying(v));
  Left(m, 2);
  EXPECT_FALSE(m.IsPlaying(v)) << "pitch 2 halves the length";
  // Pitch changes while playing (the music's 1.5 in danger).
  const int music = m.Play("ramp", 1, 1, true);
  Left(m, 100);
  m.Set(music, 1, 1.5f, false);
  const auto faster = Left(m, 10);
  // The voice stood at sample 100 when the pitch changed, so frame 2 reads 100 + 2 * 1.5 = 103.
  EXPECT_NEAR(faster[2], ramp[103], 1e-5);
  Left(m, 3000);
  EXPECT_TRUE(m.IsPlaying(music)) << "a loop goes on";
  m.Stop(music);
  EXPECT_FALSE(m.IsPlaying(music));
}

TEST(Mixer, MuteAndPauseAreSilent) {
  Mixer m(1000);
  m.AddClip("a", Constant(0.5f, 1000));
  const int v = m.Play("a", 1, 1, true);
  m.Set(v, 0, 1, false);  // a muted source: volume 0, still playing
  for (float s : Left(m, 50)) EXPECT_EQ(s, 0.0f);
  EXPECT_TRUE(m.IsPlaying(v));
  // The last argument pauses the voice; volume is back at 1, so the silence comes from the pause
  // alone.
  m.Set(v, 1, 1, true);
  for (float s : Left(m, 50)) EXPECT_EQ(s, 0.0f);
  m.Set(v, 1, 1, false);
  m.SetMuted(true);
  for (float s : Left(m, 50)) EXPECT_EQ(s, 0.0f);
  m.SetMuted(false);
  EXPECT_NEAR(Left(m, 1)[0], 0.5f, 1e-6);
}

TEST(Synth, EveryEffectOfTheSoundTableHasAShortClip) {
  const char* names[] = {"Button Click", "Button Exit", "Button Play", "Shoot",      "Block",      "Merge",
                         "2Comb",        "3Comb",       "4Comb",       "5Comb",      "Hammer",     "Number",
                         "Game Over",    "Revive",      "New Record",  "Get Gold",   "Score Count", "Reward",
                         "Round_Count",  "box_shuffle", "box_open"};
  Mixer m;
  desktop::LoadSynthesisedClips(m);
  for (const char* name : names) {
    ASSERT_TRUE(m.HasClip(name)) << name;
    const float length = m.ClipLength(name);
    EXPECT_GT(length, 0.03f) << name;
    EXPECT_LT(length, 2.0f) << name;
    const Clip c = desktop::SynthesiseEffect(name);
    // The peak must be loud enough to hear and must stay within full scale.
    float peak = 0;
    for (float s : c.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LE(peak, 1.0f) << name;
  }
  // Goes through the game's own table too, so an effect added there without a clip fails even if
  // the list above was not extended.
  for (const char* name : sounds::kEffects) EXPECT_TRUE(m.HasClip(name)) << name;
  EXPECT_GT(m.ClipLength(desktop::kMusicClip), 10.0f);
  EXPECT_TRUE(desktop::SynthesiseEffect("Nope").samples.empty());
}

TEST(Synth, MusicLoopsWithoutAClick) {
  const Clip music = desktop::SynthesiseMusic();
  ASSERT_GT(music.samples.size(), 1000u);
  // A loop jumps from the last sample straight to the first, and a large step between them would
  // be heard as a click.
  EXPECT_LT(std::fabs(music.samples.back() - music.samples.front()), 0.05f);
}
