/*
 * Renders sound effects and a music loop as sample buffers, by adding oscillator notes, bell tones
 * and filtered noise into one float track. A table maps each effect name to a small function that
 * fills a track at the given sample rate and finishes it with Done, which scales the sum to a
 * chosen peak. Times are in seconds and pitches in hertz or MIDI note numbers, so a recipe does
 * not depend on the rate. LoadSynthesisedClips renders the whole table and the music at the
 * mixer's own rate and hands over the clips.
 */
#include "desktop/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/Log.h"
#include "platform/Math.h"

namespace desktop {
namespace {

constexpr float kTau = 2 * engine::kPi;

enum class Wave { Sine, Triangle, Square, Saw };

// The phase counts cycles, not radians, and only its fraction matters, so callers can let it grow.
// The square wave swings between -0.6 and 0.6 while the others reach 1, which holds back its
// harsher sound.
float Osc(Wave w, float phase) {
  const float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    // Starts at the top: p = 0 gives 1, p = 0.5 gives -1, and p near 1 climbs back to 1.
    case Wave::Triangle: return 4 * std::fabs(p - 0.5f) - 1;
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    case Wave::Saw: return 2 * p - 1;
  }
  return 0;
}

// Equal temperament around A4: 69 gives 440 Hz, 81 gives 880 Hz, and each step of 1 multiplies the
// frequency by the twelfth root of 2.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// A buffer that notes are added into.
struct Track {
  int rate;
  std::vector<float> s;
  Track(int r, float seconds) : rate(r), s(static_cast<size_t>(seconds * r), 0.0f) {}

  // A note from `start` for `length` seconds, gliding from f0 to f1, with an attack and an
  // exponential decay (`decay` seconds to fall to a third); `vibrato` in semitones.
  void Note(float start, float length, float f0, float f1, Wave w, float vol, float attack = 0.005f,
            float decay = 1e9f, float vibrato = 0) {
    const size_t a = static_cast<size_t>(start * rate);
    const size_t n = static_cast<size_t>(length * rate);
    double phase = 0;
    // The second test cuts a note that runs past the end of the track, so a recipe with too long a
    // tail loses samples but never writes outside the buffer.
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      const float t = static_cast<float>(i) / rate;
      const float u = t / length;
      // The glide is even in pitch, not in hertz: from 520 to 1040 the midpoint is about 735, half
      // an octave up. It divides by f0, so f0 must not be zero.
      float f = f0 * std::pow(f1 / f0, u);
      if (vibrato > 0) f *= std::pow(2.0f, vibrato * std::sin(kTau * 6 * t) / 12);
      // Phase is summed sample by sample because the frequency moves; multiplying the time by the
      // current frequency would make the pitch wrong during glides and vibrato.
      phase += f / rate;
      // The attack rises in a straight line from zero. The default decay of 1e9 seconds keeps the
      // level practically flat after it.
      float env = std::min(1.0f, t / attack) * std::exp(-t / decay);
      env *= std::min(1.0f, (length - t) / 0.01f);  // no click at the end
      s[a + i] += Osc(w, static_cast<float>(phase)) * vol * env;
    }
  }

  // Filtered noise: `brightness` 0..1 (a one-pole low-pass), with a decay.
  void Noise(float start, float length, float vol, float brightness, float decay, uint32_t seed = 1) {
    const size_t a = static_cast<size_t>(start * rate);
    const size_t n = static_cast<size_t>(length * rate);
    float low = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      // Unsigned arithmetic wraps, so a seed gives the same noise on every run. Layers that should
      // sound different need different seeds.
      seed = seed * 1664525u + 1013904223u;
      const float white = ((seed >> 9) / 4194304.0f) * 2 - 1;
      // Moves the output part of the way to the new sample: a brightness of 1 passes the noise
      // unchanged, 0.25 closes a quarter of the gap and sounds duller, and 0 would stay silent.
      low += (white - low) * brightness;
      const float t = static_cast<float>(i) / rate;
      const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * std::min(1.0f, (length - t) / 0.01f);
      s[a + i] += low * vol * env;
    }
  }

  // Bell-like tone: a few inharmonic partials.
  void Bell(float start, float length, float f, float vol, float decay) {
    Note(start, length, f, f, Wave::Sine, vol, 0.002f, decay);
    Note(start, length, f * 2.01f, f * 2.01f, Wave::Sine, vol * 0.4f, 0.002f, decay * 0.6f);
    Note(start, length, f * 3.02f, f * 3.02f, Wave::Sine, vol * 0.2f, 0.002f, decay * 0.35f);
  }

  // Call it last: it moves the samples out of the track. Since the loudest sample is scaled to
  // `peak`, the volumes in a recipe only set the balance between its own layers.
  Clip Done(float peak = 0.8f) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent track is left as it is, since there is no peak to divide by.
    if (m > 0)
      for (float& v : s) v *= peak / m;
    return {std::move(s), rate};
  }
};

Clip Arpeggio(int rate, const std::vector<float>& notes, float step, float tail, float peak, Wave w = Wave::Triangle) {
  // Just long enough for the last note: four notes with step 0.06 and tail 0.25 make 0.49 seconds,
  // and the fourth starts at 0.18 and rings for 0.31.
  Track t(rate, step * notes.size() + tail);
  for (size_t i = 0; i < notes.size(); ++i) {
    const float at = step * i;
    // Each later note decays a little more slowly (0.18, 0.21, 0.24...), so the run settles on its
    // last note.
    t.Bell(at, step + tail, Midi(notes[i]), 0.5f, 0.18f + 0.03f * i);
    t.Note(at, step + tail * 0.5f, Midi(notes[i]), Midi(notes[i]), w, 0.2f, 0.003f, 0.12f);
  }
  return t.Done(peak);
}

using Maker = std::function<Clip(int)>;

// Built on the first call and then shared. A new effect needs only an entry here, as both the name
// list and the loader read this table. Names must match exactly, including case, spaces and
// underscores.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"Button Click", [](int r) {
         Track t(r, 0.07f);
         t.Note(0, 0.06f, 1500, 900, Wave::Sine, 0.8f, 0.001f, 0.02f);
         t.Noise(0, 0.01f, 0.3f, 0.6f, 0.003f);
         return t.Done(0.55f);
       }},
      {"Button Exit", [](int r) {
         Track t(r, 0.16f);
         t.Note(0, 0.07f, 880, 860, Wave::Triangle, 0.6f, 0.002f, 0.04f);
         t.Note(0.065f, 0.09f, 620, 600, Wave::Triangle, 0.6f, 0.002f, 0.05f);
         return t.Done(0.5f);
       }},
      {"Button Play", [](int r) { return Arpeggio(r, {72, 76, 79, 84}, 0.06f, 0.25f, 0.6f); }},
      {"Shoot", [](int r) {
         Track t(r, 0.2f);
         t.Noise(0, 0.18f, 0.5f, 0.25f, 0.06f, 7);
         t.Note(0, 0.16f, 700, 260, Wave::Sine, 0.6f, 0.002f, 0.06f);
         return t.Done(0.6f);
       }},
      {"Block", [](int r) {
         Track t(r, 0.16f);
         t.Note(0, 0.15f, 190, 80, Wave::Sine, 1, 0.001f, 0.05f);
         t.Noise(0, 0.03f, 0.4f, 0.4f, 0.008f, 3);
         return t.Done(0.75f);
       }},
      {"Merge", [](int r) {
         Track t(r, 0.28f);
         // The glide covers one octave and ends close to the bell's 1046 Hz, so the two layers
         // blend.
         t.Note(0, 0.22f, 520, 1040, Wave::Sine, 0.7f, 0.002f, 0.08f);
         t.Bell(0.04f, 0.24f, 1046, 0.4f, 0.08f);
         return t.Done(0.65f);
       }},
      {"2Comb", [](int r) { return Arpeggio(r, {72, 76}, 0.07f, 0.3f, 0.6f); }},
      {"3Comb", [](int r) { return Arpeggio(r, {72, 76, 79}, 0.07f, 0.3f, 0.65f); }},
      {"4Comb", [](int r) { return Arpeggio(r, {74, 78, 81, 86}, 0.065f, 0.35f, 0.7f); }},
      {"5Comb", [](int r) { return Arpeggio(r, {76, 80, 83, 88, 92}, 0.06f, 0.45f, 0.75f); }},
      {"Hammer", [](int r) {
         Track t(r, 0.45f);
         t.Noise(0, 0.12f, 0.9f, 0.5f, 0.03f, 11);
         // Four frequencies that are not multiples of each other, each sagging by 2 percent, sound
         // like struck metal rather than a chord.
         for (const float f : {210.0f, 545.0f, 1130.0f, 1870.0f}) t.Note(0, 0.42f, f, f * 0.98f, Wave::Sine, 0.3f, 0.001f, 0.12f);
         return t.Done(0.8f);
       }},
      {"Number", [](int r) {
         Track t(r, 0.45f);
         t.Note(0, 0.35f, 400, 1600, Wave::Sine, 0.6f, 0.01f, 0.3f, 0.3f);
         for (int i = 0; i < 4; ++i) t.Bell(0.12f + 0.06f * i, 0.2f, Midi(84 + 3 * i), 0.25f, 0.06f);
         return t.Done(0.6f);
       }},
      {"Game Over", [](int r) {
         Track t(r, 1.4f);
         const float notes[] = {67, 65, 64, 60};
         // The last note is held longer, droops by about half a semitone and wavers. It starts at
         // 0.78 and ends at 1.38, inside the 1.4 second track.
         for (int i = 0; i < 4; ++i)
           t.Note(0.26f * i, i == 3 ? 0.6f : 0.26f, Midi(notes[i]), Midi(notes[i]) * (i == 3 ? 0.97f : 1), Wave::Square,
                  0.35f, 0.01f, i == 3 ? 0.4f : 0.2f, i == 3 ? 0.25f : 0);
         return t.Done(0.6f);
       }},
      {"Revive", [](int r) {
         Track t(r, 0.9f);
         t.Note(0, 0.35f, 300, 1200, Wave::Triangle, 0.4f, 0.01f, 0.5f);
         for (const float n : {72.0f, 76.0f, 79.0f}) t.Bell(0.3f, 0.6f, Midi(n), 0.3f, 0.25f);
         return t.Done(0.65f);
       }},
      {"New Record", [](int r) {
         Track t(r, 1.2f);
         const float notes[] = {72, 76, 79, 84};
         // Notes start every 0.1 seconds but last 0.14, so each overlaps the next. The chord below
         // enters at 0.42, near the end of the run.
         for (int i = 0; i < 4; ++i) t.Note(0.1f * i, 0.14f, Midi(notes[i]), Midi(notes[i]), Wave::Square, 0.25f, 0.005f, 0.1f);
         for (const float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
           t.Note(0.42f, 0.7f, Midi(n), Midi(n), Wave::Triangle, 0.22f, 0.01f, 0.4f, 0.15f);
           t.Bell(0.42f, 0.7f, Midi(n + 12), 0.12f, 0.2f);
         }
         return t.Done(0.7f);
       }},
      {"Get Gold", [](int r) {
         Track t(r, 0.35f);
         t.Note(0, 0.07f, Midi(83), Midi(83), Wave::Square, 0.35f, 0.002f, 0.1f);
         t.Note(0.07f, 0.26f, Midi(88), Midi(88), Wave::Square, 0.35f, 0.002f, 0.12f);
         return t.Done(0.5f);
       }},
      {"Score Count", [](int r) {
         Track t(r, 0.55f);
         // Ten separate ticks, 50 ms apart and 25 ms long, climbing from 1800 to 2340 Hz.
         for (int i = 0; i < 10; ++i) t.Note(0.05f * i, 0.025f, 1800 + 60.0f * i, 1800 + 60.0f * i, Wave::Sine, 0.5f, 0.001f, 0.008f);
         return t.Done(0.4f);
       }},
      {"Reward", [](int r) { return Arpeggio(r, {79, 83, 86, 91, 95}, 0.05f, 0.5f, 0.65f, Wave::Sine); }},
      {"Round_Count", [](int r) {
         Track t(r, 0.2f);
         t.Note(0, 0.18f, 880, 880, Wave::Square, 0.4f, 0.003f, 0.12f);
         return t.Done(0.5f);
       }},
      {"box_shuffle", [](int r) {
         Track t(r, 0.6f);
         // A new seed for each burst and two alternating brightness values keep the five from
         // sounding like one repeated sample.
         for (int i = 0; i < 5; ++i) t.Noise(0.11f * i, 0.09f, 0.6f, 0.15f + 0.05f * (i % 2), 0.03f, 17 + i);
         return t.Done(0.55f);
       }},
      {"box_open", [](int r) {
         Track t(r, 0.7f);
         t.Noise(0, 0.06f, 0.6f, 0.3f, 0.02f, 5);
         t.Note(0, 0.12f, 300, 150, Wave::Sine, 0.6f, 0.001f, 0.05f);
         for (int i = 0; i < 5; ++i) t.Bell(0.08f + 0.05f * i, 0.3f, Midi(84 + 2 * i), 0.25f, 0.1f);
         return t.Done(0.6f);
       }},
  };
  return makers;
}

}  // namespace

// Taken from the table once, in the map's byte order: digits come before capitals and capitals
// before small letters.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, maker] : Makers()) out.push_back(name);
    return out;
  }();
  return names;
}

// Renders afresh on each call and keeps nothing, so callers should hold on to the clip. An unknown
// name still gets the requested rate, with no samples.
Clip SynthesiseEffect(const std::string& name, int rate) {
  const auto it = Makers().find(name);
  return it == Makers().end() ? Clip{{}, rate} : it->second(rate);
}

Clip SynthesiseMusic(int rate) {
  // 112 beats a minute, 8 bars of 4 beats: C - G - Am - F twice, the second time with the
  // melody an octave up. Every note ends inside the loop, so it repeats without a seam.
  const float beat = 60.0f / 112;
  const int bars = 8;
  Track t(rate, bars * 4 * beat);
  const float roots[4] = {48, 43, 45, 41};  // C3 G2 A2 F2
  const float chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
  // A pentatonic melody in eighth notes; -1 is a rest.
  const float melody[2][16] = {{72, -1, 76, 79, 76, -1, 74, 72, 74, -1, 79, -1, 76, 74, 72, -1},
                               {69, -1, 72, 76, 74, 72, -1, 69, 72, -1, 74, 76, 72, -1, 67, -1}};
  for (int bar = 0; bar < bars; ++bar) {
    const int c = bar % 4;
    const float at = bar * 4 * beat;
    for (int b = 0; b < 4; ++b) {
      // The bass plays the root on each beat except the third, which goes up a fifth: 48, 48, 55,
      // 48 in the first bar.
      const float f = Midi(roots[c] + (b == 2 ? 7 : 0));
      t.Note(at + b * beat, beat * 0.9f, f, f, Wave::Triangle, 0.28f, 0.004f, 0.25f);
      // Beats one and three get a louder, duller thud, and two and four a softer, brighter tick.
      t.Noise(at + b * beat, 0.05f, b % 2 ? 0.05f : 0.08f, b % 2 ? 0.7f : 0.2f, 0.02f, 31 + b);
    }
    // Chords fade in over 0.15 seconds and stop at 97 percent of the bar, which leaves a short gap
    // before the next one.
    for (const float n : chords[c]) t.Note(at, 4 * beat * 0.97f, Midi(n), Midi(n), Wave::Sine, 0.07f, 0.15f, 2.5f, 0.08f);
    const float lift = bar >= 4 ? 12 : 0;
    for (int e = 0; e < 8; ++e) {
      // The row alternates with each bar and the half changes every two bars: bars 0 to 3 read row
      // 0 first half, row 1 first half, row 0 second half, row 1 second half. Bars 4 to 7 repeat
      // that order.
      const float n = melody[bar % 2][(bar / 2 % 2) * 8 + e];
      if (n < 0) continue;
      // Only the bell takes the octave lift; the quiet triangle below stays at the written pitch.
      t.Bell(at + e * beat / 2, beat * 0.48f, Midi(n + lift), 0.12f, 0.18f);
      t.Note(at + e * beat / 2, beat * 0.45f, Midi(n), Midi(n), Wave::Triangle, 0.06f, 0.004f, 0.15f);
    }
  }
  return t.Done(0.5f);
}

void LoadSynthesisedClips(Mixer& mixer) {
  // A name without a recipe is only logged, and loading goes on with the rest.
  for (const char* name : sounds::kEffects)
    if (Makers().count(name) == 0) engine::Log::Write(std::string("sounds: no recipe for ") + name);
  for (const auto& name : EffectNames()) mixer.AddClip(name, SynthesiseEffect(name, mixer.outputRate()));
  mixer.AddClip(kMusicClip, SynthesiseMusic(mixer.outputRate()));
}

}  // namespace desktop
