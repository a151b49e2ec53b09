#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
  if (m_System) m_System->Untrack(this);
}

// The system of the source's scene; none while the source is switched off, which plays nothing,
// as the engine does it.
AudioSystem* AudioSource::System() {
  if (!isActiveAndEnabled()) return nullptr;
  if (!m_System) {
    m_System = &scene().audio();
    m_System->Track(this);
  }
  return m_System;
}

float AudioSource::Volume(float scale) const { return std::clamp(volume * scale, 0.0f, 1.0f); }
float AudioSource::Pitch(float scale) const { return std::clamp(pitch * scale, kMinPitch, kMaxPitch); }

void AudioSource::Play() {
  AudioSystem* sys = System();
  if (!sys) return;
  AudioBackend& b = sys->backend();
  if (m_Voice) b.Stop(m_Voice);
  m_Voice = 0;
  if (m_Paused) {
    m_Paused = false;
    Sync(true);  // the one-shots held by Pause go on
  }
  AudioBackend::Voice v;
  v.clip = clip;
  v.volume = Volume(1);
  v.pitch = Pitch();
  v.mute = mute;
  v.loop = loop;
  if (!clip.empty()) m_Voice = b.Start(v);
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale, float pitchScale) {
  AudioSystem* sys = System();
  if (!sys || oneShot.empty()) return;
  AudioBackend::Voice v;
  v.clip = oneShot;
  v.volume = Volume(volumeScale);
  v.pitch = Pitch(pitchScale);
  v.mute = mute;
  v.oneShot = true;
  const int id = sys->backend().Start(v);
  if (id <= 0) return;
  if (m_Paused) sys->backend().Change(id, v.volume, v.pitch, v.mute, true);
  m_OneShots.push_back({id, volumeScale, pitchScale});
}

void AudioSource::Stop() {
  if (!m_System) return;
  AudioBackend& b = m_System->backend();
  if (m_Voice) b.Stop(m_Voice);
  for (const OneShot& o : m_OneShots) b.Stop(o.voice);
  m_Voice = 0;
  m_OneShots.clear();
  m_Paused = false;
}

void AudioSource::Pause() {
  if (m_Paused || !m_System) return;
  m_Paused = true;
  Sync(true);
}

void AudioSource::UnPause() {
  if (!m_Paused) return;
  m_Paused = false;
  Sync(true);
}

bool AudioSource::isPlaying() const {
  return m_System && m_Voice && !m_Paused && m_System->backend().IsPlaying(m_Voice);
}

// Forgets the voices that have ended and, when something changed (or `force`), tells the rest
// the source's volume, pitch, mute and pause.
void AudioSource::Sync(bool force) {
  if (!m_System) return;
  AudioBackend& b = m_System->backend();
  if (m_Voice && !b.IsPlaying(m_Voice)) m_Voice = 0;
  m_OneShots.erase(std::remove_if(m_OneShots.begin(), m_OneShots.end(),
                                  [&](const OneShot& o) { return !b.IsPlaying(o.voice); }),
                   m_OneShots.end());
  const float v = Volume(1), p = Pitch();
  if (!force && v == m_SentVolume && p == m_SentPitch && mute == m_SentMute) return;
  m_SentVolume = v;
  m_SentPitch = p;
  m_SentMute = mute;
  if (m_Voice) b.Change(m_Voice, v, p, mute, m_Paused);
  for (const OneShot& o : m_OneShots) b.Change(o.voice, Volume(o.scale), Pitch(o.pitchScale), mute, m_Paused);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// A source that is switched off goes quiet, as the engine does it.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (m_System) m_System->Untrack(this);
  m_System = nullptr;
}

}  // namespace engine
