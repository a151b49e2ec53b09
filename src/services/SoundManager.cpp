/*
 * Serves sound requests by name from two audio sources, one for music and one for effects. Start
 * fills the name lookup from sfxClips and applies the mutes. Effect requests are first noted in
 * asked, then dropped quietly when the clip or the source is missing. Music calls act on the music
 * source directly, without that lookup.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/audio/AudioSource.h"
#include "services/GameSettingManager.h"

SoundManager::~SoundManager() = default;

void SoundManager::Start() {
  BgmOnOff();
  SfxOnOff();
  for (const auto& clip : sfxClips) sfxDic.emplace(clip, clip);
}

const std::string* SoundManager::Clip(const std::string& name) const {
  const auto it = sfxDic.find(name);
  return it == sfxDic.end() ? nullptr : &it->second;
}

void SoundManager::SfxPlay(const std::string& name) {
  asked.push_back(name);
  const std::string* clip = Clip(name);
  if (!clip || !sfxSource) return;
  // Tested only after the clip and the source are known to exist, so a "Block" that cannot play
  // starts no pause.
  if (name == "Block") {
    if (blockSound) return;
    blockSound = true;
    Invoke("DelayBlockSound", kBlockSoundPause, [this] { DelayBlockSound(); });
  }
  sfxSource->PlayOneShot(*clip, 1.0f);
}

void SoundManager::SfxPlayStep(const std::string& name, int step) {
  // Handed over before asked is written here, because SfxPlay notes the name itself and it would
  // be listed twice.
  if (step <= 0) return SfxPlay(name);
  static constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
  asked.push_back(name);
  const std::string* clip = Clip(name);
  if (!clip || !sfxSource) return;
  // Step 3 reads 5 semitones, a pitch of 2^(5/12), about 1.33; step 9 is cut to the last entry, 12
  // semitones, which is pitch 2.
  const int semitones = kScale[std::min<size_t>(static_cast<size_t>(step), std::size(kScale) - 1)];
  sfxSource->PlayOneShot(*clip, 1.0f, std::pow(2.0f, semitones / 12.0f));
}

void SoundManager::SfxPlay2(const std::string& name) {
  asked.push_back(name);
  const std::string* clip = Clip(name);
  if (!clip || !sfxSource) return;
  sfxSource->Stop();
  sfxSource->clip = *clip;
  sfxSource->Play();
}

void SoundManager::SfxPlayButtonClick() { SfxPlay("Button Click"); }

void SoundManager::SfxStop() {
  if (sfxSource) sfxSource->Stop();
}

void SoundManager::BgmPlay() {
  if (!bgmSource) return;
  bgmSource->volume = 1;
  if (!bgmSource->isPlaying()) {
    bgmSource->loop = true;
    bgmSource->Play();
  }
}

void SoundManager::BgmStop() {
  if (bgmSource) bgmSource->volume = 0;
}

void SoundManager::BgmPitch(float value) {
  if (bgmSource) bgmSource->pitch = value;
}

void SoundManager::BgmTheme(const std::string& clip) {
  if (!bgmSource || bgmSource->clip == clip) return;
  const bool playing = bgmSource->isPlaying();
  bgmSource->clip = clip;
  if (playing) bgmSource->Play();
}

void SoundManager::BgmOnOff() {
  // Without settings the condition is false, which unmutes the source.
  if (bgmSource) bgmSource->mute = settings && !settings->bgm;
}

void SoundManager::SfxOnOff() {
  if (sfxSource) sfxSource->mute = settings && !settings->sfx;
}

void SoundManager::DelayBlockSound() { blockSound = false; }
