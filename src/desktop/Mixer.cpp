/*
 * Resamples each voice from its clip's rate to the output rate and sums them in stereo. Play
 * creates a voice and returns its id, or 0 when there is nothing to play; the control methods look
 * the voice up by that id and quietly ignore one that is gone. Mix then renders, moves fades along
 * and removes what has finished. Voices share ownership of their clips, so replacing a clip leaves
 * its running voices intact.
 */
#include "desktop/Mixer.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {
bool Ended(const Clip& c, double position) { return position >= static_cast<double>(c.frames()); }

// Moves `now` towards `to` by at most `step`.
float Towards(float now, float to, float step) { return now < to ? std::min(to, now + step) : std::max(to, now - step); }
}  // namespace

void Mixer::AddClip(const std::string& name, Clip clip) {
  auto& stored = m_Clips[name] = std::make_shared<const Clip>(std::move(clip));
  m_Expected.erase(name);
  // Mix skips a voice without a clip, so its position is still 0 and it starts from the beginning
  // here.
  for (auto& v : m_Voices)
    if (!v.clip && v.waiting == name) v.clip = stored;
  // An expected clip that came empty has nothing to play.
  if (stored->frames() == 0)
    m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.clip && v.clip->frames() == 0; }),
                   m_Voices.end());
}

int Mixer::Play(const std::string& clip, float volume, float pitch, bool loop) {
  const auto it = m_Clips.find(clip);
  // A stored clip wins over an expectation: a name that is being made again plays its old clip
  // meanwhile.
  const bool expected = it == m_Clips.end() && m_Expected.count(clip) > 0;
  if (!expected && (it == m_Clips.end() || it->second->frames() == 0)) return 0;
  Voice v;
  v.id = m_NextId++;
  if (expected) v.waiting = clip;
  else v.clip = it->second;
  v.volume = v.toVolume = volume;
  // The floor keeps the position moving forward, so a one-shot at pitch 0 or below still ends.
  v.pitch = v.toPitch = std::max(pitch, 0.01f);
  v.loop = loop;
  m_Voices.push_back(std::move(v));
  return m_Voices.back().id;
}

Mixer::Voice* Mixer::Find(int id) {
  for (auto& v : m_Voices)
    if (v.id == id && !v.released) return &v;
  return nullptr;
}
const Mixer::Voice* Mixer::Find(int id) const {
  for (const auto& v : m_Voices)
    if (v.id == id && !v.released) return &v;
  return nullptr;
}

void Mixer::Set(int voice, float volume, float pitch, bool paused) {
  if (Voice* v = Find(voice)) {
    v->volume = v->toVolume = volume;
    v->pitch = v->toPitch = std::max(pitch, 0.01f);
    v->paused = paused;
  }
}

void Mixer::Ease(int voice, float volume, float pitch, bool paused) {
  Voice* v = Find(voice);
  if (!v) return;
  if (!v->loop) return Set(voice, volume, pitch, paused);
  v->paused = paused;
  v->toVolume = volume;
  v->toPitch = std::max(pitch, 0.01f);
  // The distance is spread over the fade's output frames: from 0 to 1 at 44100 Hz takes 0.2 *
  // 44100 = 8820 steps of 1/8820. A call in mid-fade measures again from the current volume.
  v->volumeStep = std::fabs(v->toVolume - v->volume) / (kFade * m_Rate);
  v->pitchStep = std::fabs(v->toPitch - v->pitch) / (kGlide * m_Rate);
}

// A voice already released is left to finish its fade, even when its id is passed here.
void Mixer::Stop(int voice) {
  m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(), [voice](const Voice& v) { return v.id == voice && !v.released; }),
                 m_Voices.end());
}

void Mixer::Release(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  // A paused or waiting voice is not mixed, so its volume would never reach 0 and Mix would never
  // remove it; it has to go at once.
  if (!v->loop || v->paused || !v->clip) return Stop(voice);
  v->released = true;
  v->toVolume = 0;
  v->volumeStep = v->volume / (kFade * m_Rate);
}

bool Mixer::IsPlaying(int voice) const { return Find(voice) != nullptr; }

float Mixer::ClipLength(const std::string& clip) const {
  const auto it = m_Clips.find(clip);
  return it == m_Clips.end() ? 0.0f : static_cast<float>(it->second->frames()) / it->second->rate;
}

// Needs v.clip set and not empty; Play and AddClip keep empty clips out of the voice list.
void Mixer::MixVoice(Voice& v, float* out, int frames) {
  const Clip& c = *v.clip;
  const double n = static_cast<double>(c.frames());
  const double ratio = static_cast<double>(c.rate) / m_Rate;
  const bool stream = c.stream != nullptr;
  // A stream renders what this call reads: from the current frame on, as far as the fastest
  // pitch it may reach can take it, and one more for the interpolation.
  uint64_t first = 0;
  if (stream) {
    first = static_cast<uint64_t>(v.position);
    // With pitch 1.5, equal rates and 512 frames this gives 768 + 2 = 770. The last output frame
    // reads at most frame 767 of these and its neighbour 768.
    const size_t count = static_cast<size_t>(std::ceil(std::max(v.pitch, v.toPitch) * ratio * frames)) + 2;
    v.rendered.resize(2 * count);
    c.stream->Render(first, count, v.rendered.data());
  }
  const int ch = c.channels;
  for (int i = 0; i < frames; ++i) {
    // A looping stream is not wrapped, because Render carries on into the next repeat and indices
    // must keep rising from first. A stored loop wraps with its fraction kept: 100.4 in a clip of
    // 100 frames becomes 0.4.
    if (Ended(c, v.position) && !(stream && v.loop)) {
      if (!v.loop) break;
      v.position = std::fmod(v.position, n);
    }
    v.volume = Towards(v.volume, v.toVolume, v.volumeStep);
    v.pitch = Towards(v.pitch, v.toPitch, v.pitchStep);
    const size_t k = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - k);
    float frame[2];
    for (int side = 0; side < 2; ++side) {
      float a, b;
      if (stream) {
        const size_t at = 2 * (k - first) + side;
        a = v.rendered[at], b = v.rendered[at + 2];
      } else {
        // A mono clip gives channel 0 to both sides.
        const int from = std::min(side, ch - 1);
        a = c.samples[k * ch + from];
        // After the last frame a loop interpolates towards its first frame, which avoids a click
        // at the seam, and a one-shot towards silence.
        b = k + 1 < c.frames() ? c.samples[(k + 1) * ch + from] : (v.loop ? c.samples[from] : 0.0f);
      }
      frame[side] = (a + (b - a) * frac) * v.volume;
    }
    out[2 * i] += frame[0];
    out[2 * i + 1] += frame[1];
    v.position += v.pitch * ratio;
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (auto& v : m_Voices)
    if (!v.paused && v.clip) MixVoice(v, out, frames);
  // Removal waits until all voices are mixed, so the last frames of a one-shot or a fade are still
  // heard.
  m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(),
                                [](const Voice& v) {
                                  return (v.clip && !v.loop && Ended(*v.clip, v.position)) || (v.released && v.volume <= 0);
                                }),
                 m_Voices.end());
  // Sums are exact up to 0.8; above it a soft knee bends the peak towards 1 instead of
  // clipping, so many overlapping effects get louder without crackling.
  const float gain = m_Muted ? 0.0f : m_Master;
  constexpr float knee = 0.8f;
  for (int i = 0; i < 2 * frames; ++i) {
    const float v = out[i] * gain, a = std::fabs(v);
    // A sum of 1.2 gives 0.8 + 0.2 * tanh(2), about 0.993. The curve leaves the knee with slope 1,
    // so there is no corner at 0.8.
    out[i] = a <= knee ? v : std::copysign(knee + (1 - knee) * std::tanh((a - knee) / (1 - knee)), v);
  }
}

}  // namespace desktop
