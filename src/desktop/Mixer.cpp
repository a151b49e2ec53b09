/*
 * Mixes named mono clips into interleaved stereo floats. Play adds a voice and returns its id,
 * which Set, Stop and IsPlaying look up; Mix advances the voices and drops finished ones. Voices
 * share ownership of their clip, so replacing a clip leaves those already playing on the old
 * samples.
 */
#include "desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void Mixer::AddClip(const std::string& name, Clip clip) {
  auto& stored = m_Clips[name] = std::make_shared<const Clip>(std::move(clip));
  m_Expected.erase(name);
  for (auto& v : m_Voices)
    if (!v.clip && v.waiting == name) v.clip = stored;
  // An expected clip that came empty has nothing to play.
  if (stored->samples.empty())
    m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.clip && v.clip->samples.empty(); }),
                   m_Voices.end());
}

// Returns 0 for an unknown or empty clip. An expected clip gets a voice at once, silent until
// AddClip supplies the samples.
int Mixer::Play(const std::string& clip, float volume, float pitch, bool loop) {
  const auto it = m_Clips.find(clip);
  const bool expected = it == m_Clips.end() && m_Expected.count(clip) > 0;
  if (!expected && (it == m_Clips.end() || it->second->samples.empty())) return 0;
  Voice v{m_NextId++, expected ? nullptr : it->second, expected ? clip : std::string()};
  v.volume = volume;
  // The floor keeps the position moving forward, so an unlooped voice still ends.
  v.pitch = std::max(pitch, 0.01f);
  v.loop = loop;
  m_Voices.push_back(std::move(v));
  return m_Voices.back().id;
}

Mixer::Voice* Mixer::Find(int id) {
  for (auto& v : m_Voices)
    if (v.id == id) return &v;
  return nullptr;
}
const Mixer::Voice* Mixer::Find(int id) const {
  for (const auto& v : m_Voices)
    if (v.id == id) return &v;
  return nullptr;
}

void Mixer::Set(int voice, float volume, float pitch, bool paused) {
  if (Voice* v = Find(voice)) {
    v->volume = volume;
    v->pitch = std::max(pitch, 0.01f);
    v->paused = paused;
  }
}

void Mixer::Stop(int voice) {
  m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(), [voice](const Voice& v) { return v.id == voice; }),
                 m_Voices.end());
}

bool Mixer::IsPlaying(int voice) const { return Find(voice) != nullptr; }

float Mixer::ClipLength(const std::string& clip) const {
  const auto it = m_Clips.find(clip);
  return it == m_Clips.end() ? 0.0f : static_cast<float>(it->second->samples.size()) / it->second->rate;
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (auto& v : m_Voices) {
    if (v.paused || !v.clip) continue;
    const auto& s = v.clip->samples;
    const double n = static_cast<double>(s.size());
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 and 44100 Hz output steps by 0.5.
    const double step = static_cast<double>(v.pitch) * v.clip->rate / m_Rate;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) break;
        // Keeps the overshoot so loops stay in time: 100.5 in a 100-sample clip becomes 0.5. Play
        // and AddClip keep empty clips out, so n is not zero here.
        v.position = std::fmod(v.position, n);
      }
      const size_t k = static_cast<size_t>(v.position);
      const float frac = static_cast<float>(v.position - k);
      // The last sample blends towards the first in a loop, otherwise towards silence.
      const float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
      const float sample = (s[k] + (next - s[k]) * frac) * v.volume;
      out[2 * i] += sample;
      out[2 * i + 1] += sample;
      v.position += step;
    }
  }
  // Voices still waiting for a clip survive this, and looped ones last until Stop.
  m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(),
                                [](const Voice& v) { return v.clip && !v.loop && v.position >= v.clip->samples.size(); }),
                 m_Voices.end());
  // Sums are exact up to 0.8; above it a soft knee bends the peak towards 1 instead of
  // clipping, so many overlapping effects get louder without crackling.
  const float gain = m_Muted ? 0.0f : m_Master;
  constexpr float knee = 0.8f;
  // A sum of 1.2 gives 0.8 + 0.2 * tanh(2), about 0.993; copysign restores the sign.
  for (int i = 0; i < 2 * frames; ++i) {
    const float v = out[i] * gain, a = std::fabs(v);
    out[i] = a <= knee ? v : std::copysign(knee + (1 - knee) * std::tanh((a - knee) / (1 - knee)), v);
  }
}

}  // namespace desktop
