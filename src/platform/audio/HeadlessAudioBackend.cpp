/*
 * Plays voices out as plain records, without sound. Start appends a record to m_Voices and its id
 * to m_Playing, Change and Stop edit the record, and Advance moves positions on and drops the ids
 * that have ended. Records are never removed, so an id stays the record's index plus one and a
 * lookup needs no search. Clear only moves the point from which voices and PlayedClips report.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

int HeadlessAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
  Voice v;
  v.clip = clip;
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  return Start(v);
}

int HeadlessAudioBackend::Start(const Voice& v) {
  if (v.clip.empty()) return 0;
  VoiceState s;
  s.id = static_cast<int>(m_Voices.size()) + 1;
  s.request = v;
  s.request.loop = v.loop && !v.oneShot;
  s.volume = v.volume;
  s.pitch = v.pitch;
  s.mute = v.mute;
  m_Voices.push_back(s);
  m_Playing.push_back(s.id);
  return s.id;
}

void HeadlessAudioBackend::Set(int voice, float volume, float pitch, bool paused) {
  // Set carries no mute, so the voice keeps the one it has.
  if (VoiceState* s = Find(voice)) Change(voice, volume, pitch, s->mute, paused);
}

void HeadlessAudioBackend::Change(int voice, float volume, float pitch, bool mute, bool paused) {
  VoiceState* s = Find(voice);
  if (!s || !s->playing) return;
  s->volume = volume;
  s->pitch = pitch;
  s->mute = mute;
  s->paused = paused;
}

void HeadlessAudioBackend::Stop(int voice) {
  VoiceState* s = Find(voice);
  if (!s || !s->playing) return;
  // The id stays in m_Playing until the next Advance removes it, so readers of that list must
  // check playing too.
  s->playing = false;
  s->stopped = true;
}

bool HeadlessAudioBackend::IsPlaying(int voice) const {
  const VoiceState* s = this->voice(voice);
  return s && s->playing;
}

float HeadlessAudioBackend::ClipLength(const std::string& clip) const {
  if (clip.empty()) return 0;
  const auto it = m_Lengths.find(clip);
  return it == m_Lengths.end() ? 1.0f : it->second;
}

void HeadlessAudioBackend::Advance(float dt) {
  for (const int id : m_Playing) {
    VoiceState& s = *Find(id);
    if (!s.playing || s.paused) continue;
    // Pitch scales the clip's time: 0.5 s at pitch 1.5 moves the position by 0.75 s.
    s.position += dt * s.pitch;
    const float length = ClipLength(s.request.clip);
    if (s.position < length) continue;
    // The overshoot is kept: position 1.25 in a 1 s clip goes on at 0.25. A clip of length 0 ends
    // even when looping, since fmod by 0 gives NaN.
    if (s.request.loop && length > 0) s.position = std::fmod(s.position, length);
    else s.playing = false;
  }
  m_Playing.erase(std::remove_if(m_Playing.begin(), m_Playing.end(),
                                 [&](int id) { return !Find(id)->playing; }),
                  m_Playing.end());
}

const HeadlessAudioBackend::VoiceState* HeadlessAudioBackend::voice(int id) const {
  if (id <= 0 || static_cast<size_t>(id) > m_Voices.size()) return nullptr;
  // The pointer is good only until the next Start, which may reallocate m_Voices.
  return &m_Voices[static_cast<size_t>(id) - 1];
}

HeadlessAudioBackend::VoiceState* HeadlessAudioBackend::Find(int id) {
  return const_cast<VoiceState*>(static_cast<const HeadlessAudioBackend*>(this)->voice(id));
}

std::vector<HeadlessAudioBackend::VoiceState> HeadlessAudioBackend::voices() const {
  return {m_Voices.begin() + static_cast<std::ptrdiff_t>(m_RecordStart), m_Voices.end()};
}

int HeadlessAudioBackend::PlayingCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(m_Playing.begin(), m_Playing.end(), [&](int id) {
    const VoiceState& s = *voice(id);
    return s.playing && (clip.empty() || s.request.clip == clip);
  }));
}

std::vector<std::string> HeadlessAudioBackend::PlayedClips() const {
  std::vector<std::string> out;
  for (size_t i = m_RecordStart; i < m_Voices.size(); ++i) out.push_back(m_Voices[i].request.clip);
  return out;
}

}  // namespace engine
