// Audio sources through the audio system to the back end: what is played, changed and stopped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"

using namespace engine;

namespace {

constexpr float kStep = 1 / 60.f;

struct AudioFixture : ::testing::Test {
  Scene scene;
  // This refers to the back end inside the scene, so scene has to be declared first. It would
  // dangle if a test replaced the back end, which is why the test that does so uses a scene of its
  // own.
  HeadlessAudioBackend& rec = *scene.audio().headless();
  AudioSource* MakeSource(const std::string& clip = "") {
    auto* s = scene.CreateObject("audio")->AddComponent<AudioSource>();
    s->clip = clip;
    return s;
  }
  const HeadlessAudioBackend::VoiceState& Voice(int id) { return *rec.voice(id); }
};

}  // namespace

TEST_F(AudioFixture, PlayStopMuteAndPitchReachTheBackend) {
  AudioSource* bgm = MakeSource("bgm");
  bgm->loop = true;
  bgm->Play();
  ASSERT_EQ(rec.voices().size(), 1u);
  // The id is kept because the record of a voice outlasts its playing: the checks after Stop()
  // still read it.
  const int id = bgm->voice();
  EXPECT_EQ(Voice(id).request.clip, "bgm");
  EXPECT_TRUE(Voice(id).request.loop);
  EXPECT_FALSE(Voice(id).request.oneShot);
  EXPECT_TRUE(bgm->isPlaying());

  // Pitch and mute are plain fields, so a change reaches the back end at the next Tick(). Pause()
  // and Stop() further down act at once, without a tick.
  bgm->pitch = 1.5f;
  bgm->mute = true;
  scene.Tick(kStep);
  EXPECT_FLOAT_EQ(Voice(id).pitch, 1.5f);
  EXPECT_TRUE(Voice(id).mute);
  EXPECT_TRUE(bgm->isPlaying());  // muting silences, it does not stop

  scene.Tick(2);  // a looping clip plays on past its length
  EXPECT_TRUE(bgm->isPlaying());
  bgm->Pause();
  EXPECT_TRUE(Voice(id).paused);
  EXPECT_FALSE(bgm->isPlaying());
  bgm->UnPause();
  bgm->Stop();
  EXPECT_TRUE(Voice(id).stopped);
  EXPECT_FALSE(bgm->isPlaying());

  // A clip that does not loop ends by itself; Play starts it again from the top as a new voice.
  rec.SetClipLength("jingle", 0.5f);
  AudioSource* jingle = MakeSource("jingle");
  jingle->Play();
  // 0.6 seconds is past the clip's length of 0.5, so the voice has ended.
  scene.Tick(0.6f);
  EXPECT_FALSE(jingle->isPlaying());
  jingle->Play();
  EXPECT_TRUE(jingle->isPlaying());
  // The record lists every start in order, including voices that have since stopped or ended, so
  // the jingle appears twice.
  EXPECT_EQ(rec.PlayedClips(), (std::vector<std::string>{"bgm", "jingle", "jingle"}));
  rec.Clear();  // a new record; what plays goes on
  EXPECT_TRUE(rec.PlayedClips().empty());
  EXPECT_TRUE(jingle->isPlaying());
  jingle->Stop();
  EXPECT_EQ(rec.PlayingCount(), 0);
}

TEST_F(AudioFixture, OneShotsOverlapAndStopWithTheirSource) {
  // The short length lets the two Merge voices end within the 0.3 second tick below, while Block,
  // which is given no length here, is still playing then.
  rec.SetClipLength("Merge", 0.25f);
  AudioSource* sfx = MakeSource();
  sfx->volume = 0.8f;
  sfx->PlayOneShot("Merge");
  sfx->PlayOneShot("Merge", 0.5f);
  sfx->PlayOneShot("Block");
  EXPECT_EQ(rec.PlayingCount("Merge"), 2);
  EXPECT_EQ(rec.PlayingCount(), 3);
  for (const auto& v : rec.voices()) {
    EXPECT_TRUE(v.request.oneShot);
    EXPECT_FALSE(v.request.loop);
  }
  // A one-shot's volume is the source's volume times its own scale: 0.8 * 1 = 0.8 for the first
  // and 0.8 * 0.5 = 0.4 for the second.
  EXPECT_FLOAT_EQ(rec.voices()[0].request.volume, 0.8f);
  EXPECT_FLOAT_EQ(rec.voices()[1].request.volume, 0.4f);
  EXPECT_FALSE(sfx->isPlaying());  // one-shots are not the source's own clip

  scene.Tick(0.3f);
  EXPECT_EQ(rec.PlayingCount("Merge"), 0);
  EXPECT_EQ(rec.PlayingCount("Block"), 1);
  // Stop() also ends one-shots, although isPlaying() does not count them.
  sfx->Stop();
  EXPECT_EQ(rec.PlayingCount(), 0);
  sfx->PlayOneShot("");  // no clip: nothing
  // Stopped voices stay in the list, so three means that the empty clip name added nothing.
  EXPECT_EQ(rec.voices().size(), 3u);
}

TEST_F(AudioFixture, MutedSourceRecordsAsMuted) {
  AudioSource* sfx = MakeSource("Shoot");
  sfx->mute = true;
  sfx->Play();
  sfx->PlayOneShot("Merge");
  // The request keeps the values from the moment of playing, while the voice's own mute field
  // follows later changes. That is why the checks after the tick read mute and not request.mute.
  EXPECT_TRUE(rec.voices()[0].request.mute);
  EXPECT_TRUE(rec.voices()[1].request.mute);
  // Muted voices still count as playing.
  EXPECT_EQ(rec.PlayingCount(), 2);
  sfx->mute = false;
  scene.Tick(kStep);
  EXPECT_FALSE(rec.voices()[0].mute);
  EXPECT_FALSE(rec.voices()[1].mute);
}

TEST_F(AudioFixture, SourcesFollowTheirObjectsLife) {
  AudioSource* music = MakeSource("theme");
  music->playOnAwake = true;
  music->loop = true;
  // Play() is never called in this test; playOnAwake starts the music at Boot() and again when the
  // object is switched back on.
  scene.Boot();
  EXPECT_TRUE(music->isPlaying());
  const int first = music->voice();
  music->gameObject()->SetActive(false);
  EXPECT_TRUE(Voice(first).stopped);
  music->PlayOneShot("Merge");  // switched off: nothing plays
  EXPECT_EQ(rec.voices().size(), 1u);
  music->gameObject()->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  // The voice is read again because switching the object off stopped the first one for good.
  const int second = music->voice();
  music->PlayOneShot("Merge");
  // Destroying the object has to end both the looping clip and the one-shot that was started over
  // it.
  scene.Destroy(music->gameObject());
  EXPECT_TRUE(Voice(second).stopped);
  EXPECT_EQ(rec.PlayingCount(), 0);
  // One more tick after the destruction makes the audio system run without the source, which it
  // must no longer touch.
  scene.Tick(kStep);
}

// A back end with only the five plain calls, as the desktop mixer may be: muting arrives as
// volume 0 and one-shots as voices that do not loop.
TEST(AudioBackendDefaults, MuteIsVolumeZeroAndOneShotsNeverLoop) {
  struct Plain : AudioBackend {
    std::vector<std::string> calls;
    int Play(const std::string& clip, float volume, float pitch, bool loop) override {
      // std::to_string() prints a float with six decimals, so a muted volume is recorded as
      // "0.000000".
      calls.push_back("play " + clip + " " + std::to_string(volume) + " " +
                      (loop ? "loop" : "once"));
      return static_cast<int>(calls.size());
    }
    void Set(int voice, float volume, float pitch, bool paused) override {
      calls.push_back("set " + std::to_string(volume) + " " + std::to_string(pitch));
    }
    void Stop(int voice) override {}
    bool IsPlaying(int voice) const override { return true; }
    float ClipLength(const std::string&) const override { return 1; }
  };
  Scene scene;
  auto owned = std::make_unique<Plain>();
  // The scene takes ownership of the back end, so a plain pointer is kept for reading the calls.
  // It stays valid as long as the scene keeps this back end.
  Plain* plain = owned.get();
  scene.audio().SetBackend(std::move(owned));
  EXPECT_EQ(scene.audio().headless(), nullptr);
  auto* s = scene.CreateObject("s")->AddComponent<AudioSource>();
  s->clip = "bgm";
  s->loop = true;
  s->mute = true;
  s->Play();
  // The source still loops when the one-shot is played, so "once" in the second call shows that
  // the source's loop setting is not passed on.
  s->loop = true;
  s->PlayOneShot("Merge");
  s->mute = false;
  s->pitch = 1.5f;
  scene.Tick(kStep);
  // Two plays plus one Set() for each of the two voices make four calls.
  ASSERT_GE(plain->calls.size(), 4u);
  EXPECT_EQ(plain->calls[0], "play bgm 0.000000 loop");
  EXPECT_EQ(plain->calls[1], "play Merge 0.000000 once");
  // After the tick the unmuted source sends its real volume of 1 along with the new pitch.
  EXPECT_EQ(plain->calls.back(), "set 1.000000 1.500000");
}
