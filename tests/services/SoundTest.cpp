// Effects by name, the landing-sound ration, and the music around a game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "services/GameSettingManager.h"
#include "services/SoundManager.h"

using namespace engine;

namespace {

struct SoundFixture : ::testing::Test {
  MemoryPreferenceStore prefs;
  std::unique_ptr<HeadlessRunner> runner;
  SoundManager* sound = nullptr;

  void Boot() {
    runner.reset();
    runner = std::make_unique<HeadlessRunner>(&prefs);
    auto* managers = runner->scene().CreateObject("Managers");
    auto* settings = managers->AddComponent<GameSettingManager>();
    sound = managers->AddComponent<SoundManager>();
    sound->settings = settings;
    sound->bgmSource = runner->scene().CreateObject("Bgm")->AddComponent<AudioSource>();
    sound->bgmSource->clip = "Music";
    sound->sfxSource = runner->scene().CreateObject("Sfx")->AddComponent<AudioSource>();
    sound->sfxClips = {"Block", "Merge", "Button Click"};
    runner->Boot();
    runner->Tick();
  }
  HeadlessAudioBackend& audio() { return *runner->scene().audio().headless(); }
  int Played(const std::string& clip) {
    int n = 0;
    for (const auto& c : audio().PlayedClips()) n += c == clip;
    return n;
  }
};

}  // namespace

TEST_F(SoundFixture, LandingSoundStartsAtMostOncePerTenthOfASecond) {
  Boot();
  sound->SfxPlay("Block");
  runner->RunSeconds(0.05f);
  // Only 0.05 s after the first, so it is dropped, not queued: the count is still 1.
  sound->SfxPlay("Block");
  EXPECT_EQ(Played("Block"), 1);
  runner->RunSeconds(0.10f);  // 0.15 s after the first
  sound->SfxPlay("Block");
  EXPECT_EQ(Played("Block"), 2);
}

TEST_F(SoundFixture, OtherEffectsOverlapAndUnknownNamesPlayNothing) {
  Boot();
  sound->SfxPlay("Merge");
  sound->SfxPlay("Merge");
  sound->SfxPlayButtonClick();
  sound->SfxPlay("Fanfare");
  EXPECT_EQ(Played("Merge"), 2);
  EXPECT_EQ(Played("Button Click"), 1);
  // Two merges and one click make three, so the unknown name started nothing.
  EXPECT_EQ(audio().PlayedClips().size(), 3u);
}

TEST_F(SoundFixture, StoppedMusicRunsOnSilentlyAndPlayContinuesIt) {
  Boot();
  // Longer than the test plays, so the loop does not wrap and the positions can be compared
  // directly.
  audio().SetClipLength("Music", 60);
  sound->BgmPlay();
  ASSERT_EQ(Played("Music"), 1);
  const int voice = sound->bgmSource->voice();
  EXPECT_TRUE(audio().voice(voice)->request.loop);
  sound->BgmPitch(1.5f);
  runner->RunSeconds(1);
  sound->BgmStop();
  runner->RunSeconds(1);
  EXPECT_TRUE(sound->bgmSource->isPlaying());
  // Stopping only takes the volume to 0; the voice keeps its place and goes on advancing.
  EXPECT_EQ(audio().voice(voice)->volume, 0);
  const float stoppedAt = audio().voice(voice)->position;
  sound->BgmPlay();
  runner->Tick();
  EXPECT_EQ(Played("Music"), 1);  // not started again: it goes on from where it was
  EXPECT_EQ(sound->bgmSource->voice(), voice);
  EXPECT_GE(audio().voice(voice)->position, stoppedAt);
  // Two seconds at 1.5 give about 3.0. Had the music paused at BgmStop it would be near 1.5, so
  // 2.5 tells the two apart.
  EXPECT_GT(stoppedAt, 2.5f);  // two seconds at pitch 1.5
  EXPECT_EQ(audio().voice(voice)->volume, 1);
  EXPECT_EQ(audio().voice(voice)->pitch, 1.5f);
}

TEST_F(SoundFixture, MutesFollowTheSettings) {
  // Stored before Boot, so the manager finds music switched off when it starts.
  prefs.SetInt("bgm", 0);
  Boot();
  EXPECT_TRUE(sound->bgmSource->mute);  // applied when the sound manager starts
  EXPECT_FALSE(sound->sfxSource->mute);
  GameSettingManager::Instance->SaveBgm();
  GameSettingManager::Instance->SaveSfx();
  // Saving changes the setting; these calls bring the sources into line with it. Music goes from
  // off to on, effects from on to off.
  sound->BgmOnOff();
  sound->SfxOnOff();
  EXPECT_FALSE(sound->bgmSource->mute);
  EXPECT_TRUE(sound->sfxSource->mute);
  sound->SfxPlay("Merge");
  runner->Tick();
  EXPECT_EQ(audio().PlayingCount("Merge"), 1);  // muted output, the voice still runs
  // The last voice is the one just started, and it carries its source's mute.
  EXPECT_TRUE(audio().voices().back().mute);
}

// The merges of one turn climb a major scale; the name asked for stays "Merge", and a change of
// the source's pitch keeps each merge's own step.
TEST_F(SoundFixture, StepsClimbAMajorScaleUnderTheSameName) {
  Boot();
  const struct {
    int step;
    float pitch;
  } cases[] = {{0, 1.0f}, {1, 1.122462f}, {2, 1.259921f}, {3, 1.334840f}, {7, 2.0f}, {12, 2.0f}};
  for (const auto& c : cases) sound->SfxPlayStep("Merge", c.step);
  const auto voices = audio().voices();
  ASSERT_EQ(voices.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(voices[i].request.clip, "Merge");
    EXPECT_NEAR(voices[i].request.pitch, cases[i].pitch, 1e-4) << "step " << cases[i].step;
  }
  EXPECT_EQ(std::vector<std::string>(sound->asked.end() - 6, sound->asked.end()), std::vector<std::string>(6, "Merge"));
  sound->sfxSource->pitch = 0.5f;
  runner->Tick();
  EXPECT_NEAR(audio().voice(voices[4].id)->pitch, 1.0f, 1e-4) << "the source's pitch times the step's";
}

// The title and the game have their own music: a change of theme while the music plays starts
// the other clip, a change to the same theme leaves the music where it is, and stopped music
// stays stopped.
TEST_F(SoundFixture, ThemesSwapTheMusicClip) {
  Boot();
  audio().SetClipLength("Music", 60);
  audio().SetClipLength("Game Music", 60);
  sound->BgmPlay();
  const int title = sound->bgmSource->voice();
  sound->BgmTheme("Music");
  EXPECT_EQ(sound->bgmSource->voice(), title);
  sound->BgmTheme("Game Music");
  runner->Tick();
  EXPECT_FALSE(audio().voice(title)->playing);
  EXPECT_EQ(audio().voice(sound->bgmSource->voice())->request.clip, "Game Music");
  EXPECT_TRUE(audio().voice(sound->bgmSource->voice())->request.loop);
  sound->bgmSource->Stop();
  sound->BgmTheme("Music");
  EXPECT_FALSE(sound->bgmSource->isPlaying());
  EXPECT_EQ(sound->bgmSource->clip, "Music");
}
