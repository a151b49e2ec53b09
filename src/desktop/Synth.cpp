#include "desktop/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "desktop/Music.h"
#include "desktop/Tone.h"
#include "platform/Log.h"

namespace desktop {
namespace {

using tone::Envelope;
using tone::Midi;
using tone::Timbre;

constexpr double kCeiling = 0.88;  // -1.1 dBFS: every clip peaks below -1 dBFS

// A buffer that notes and noises are added into, then levelled to a loudness.
struct Track {
  int rate;
  std::vector<double> s;
  const std::atomic<bool>* cancel = nullptr;
  Track(int r, double seconds) : rate(r), s(static_cast<size_t>(seconds * r), 0.0) {}

  // Asked every few thousand samples: nobody wants the clip any more (the game is quitting).
  bool Cancelled(size_t i) const { return (i & 4095) == 0 && cancel && *cancel; }

  // A tone from `at`, held `held` seconds (then released), gliding from hz to hz1.
  void Tone(double at, double held, double hz, double hz1, const Timbre& timbre, const Envelope& env, double vol) {
    const size_t a = static_cast<size_t>(at * rate);
    const size_t n = static_cast<size_t>(env.Length(held) * rate);
    for (size_t i = 0; i < n && a + i < s.size() && !Cancelled(i); ++i) {
      const double t = static_cast<double>(i) / rate;
      s[a + i] += vol * env.At(t, held) * tone::ToneAt(timbre, hz, hz1, held, t, rate);
    }
  }
  void Note(double at, double held, double midi, const Timbre& timbre, const Envelope& env, double vol) {
    Tone(at, held, Midi(midi), Midi(midi), timbre, env, vol);
  }

  // Centred white noise through a band-pass whose centre glides from hz to hz1; `q` its
  // sharpness. Two state-variable filters in a row, so the skirts fall 12 dB an octave and a
  // whoosh does not hiss up to the top of the spectrum.
  void Noise(double at, double held, const Envelope& env, double vol, double hz, double hz1, double q, uint32_t seed) {
    const size_t a = static_cast<size_t>(at * rate);
    const size_t n = static_cast<size_t>(env.Length(held) * rate);
    double state[2][2] = {{0, 0}, {0, 0}};
    const double k = 1 / q;
    for (size_t i = 0; i < n && a + i < s.size() && !Cancelled(i); ++i) {
      const double t = static_cast<double>(i) / rate;
      const double fc = std::min(hz * std::pow(hz1 / hz, std::min(1.0, t / std::max(held, 1e-6))), 0.45 * rate);
      const double g = std::tan(M_PI * fc / rate), a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
      double x = tone::Noise(i, seed);
      for (auto& [ic1, ic2] : state) {
        const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1, ic2 = 2 * v2 - ic2;
        x = v1 * k;  // k x band: unity gain at the centre
      }
      s[a + i] += vol * env.At(t, held) * x;
    }
  }

  // A bell or bar struck at `at`: the timbre's partials ringing down over `ring` seconds.
  void Strike(double at, double midi, const Timbre& timbre, double ring, double vol) {
    Note(at, 4 * ring, midi, timbre, Envelope{0.002, ring, 0, 0.02}, vol);
  }

  // Removes any DC (a gentle high-pass at 20 Hz), levels the clip to `lufs` and fades its last
  // 3 ms out, so it starts and ends at zero.
  Clip Done(double lufs) {
    const double c = std::exp(-kTau() * 20 / rate);
    double prevIn = 0, prevOut = 0;
    for (double& v : s) {
      const double out = c * (prevOut + v - prevIn);
      prevIn = v, prevOut = out, v = out;
    }
    const size_t fade = std::min(s.size(), static_cast<size_t>(0.003 * rate));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
    std::vector<float> out(s.begin(), s.end());
    const double now = tone::MaxMomentaryLoudness(out, rate);
    double gain = std::isfinite(now) ? std::pow(10.0, (lufs - now) / 20) : 0;
    double peak = 0;
    for (float v : out) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    // A clip whose crest cannot reach its loudness under the ceiling stays under the ceiling;
    // the sound test holds every clip near its target.
    if (peak * gain > kCeiling) gain = kCeiling / peak;
    for (float& v : out) v = static_cast<float>(v * gain);
    return {std::move(out), rate};
  }
  static double kTau() { return tone::kTau; }
};

// A run of struck notes, `step` seconds apart, each ringing `ring` seconds.
void Run(Track& t, double at, const std::vector<double>& notes, double step, const Timbre& timbre, double ring, double vol) {
  for (size_t i = 0; i < notes.size(); ++i) t.Strike(at + step * i, notes[i], timbre, ring, vol);
}

struct Recipe {
  SoundClass cls;
  double offset;  // LU from the class's target: the order inside a class (combos climb)
  std::function<void(Track&)> make;
  double seconds;
};

// What each effect is meant to sound like, and the key it speaks in: no two of the musical
// ones share a chord, so a combo, a reward and a revive are told apart by ear.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      // A dry wooden tick: a bar struck high, with a breath of noise for the finger.
      {"Button Click", {SoundClass::Tap, 0, [](Track& t) {
         t.Strike(0, 96, tone::Marimba(), 0.018, 0.8);
         t.Noise(0, 0.004, Envelope{0.0005, 0.002, 0, 0.004}, 0.25, 4500, 4500, 1.5, 1);
       }, 0.09}},
      // Two soft bars falling a fourth (E6 to B5): something closes.
      {"Button Exit", {SoundClass::Tap, 0, [](Track& t) { Run(t, 0, {88, 83}, 0.07, tone::Marimba(), 0.06, 0.7); }, 0.3}},
      // A quick G major run up the marimba: off we go.
      {"Button Play", {SoundClass::Tap, 1, [](Track& t) {
         Run(t, 0, {79, 83, 86, 91}, 0.055, tone::Marimba(), 0.09, 0.6);
         t.Strike(0.165, 103, tone::Glock(), 0.15, 0.15);
       }, 0.6}},
      // The countdown's beep: one clean A5 with a glassy overtone.
      {"Round_Count", {SoundClass::Tap, 0, [](Track& t) {
         t.Note(0, 0.09, 81, tone::Round(), Envelope{0.003, 0.08, 0.4, 0.06}, 0.7);
         t.Strike(0, 93, tone::Glock(), 0.05, 0.15);
       }, 0.2}},
      // Ten light ticks climbing: the score counting up.
      {"Score Count", {SoundClass::Tap, -1, [](Track& t) {
         for (int i = 0; i < 10; ++i) t.Strike(0.05 * i, 90 + 0.5 * i, tone::Marimba(), 0.015, 0.6);
       }, 0.6}},
      // The launch: an airy whoosh rising from 900 Hz to 3 kHz with a short "pew" up an
      // octave and a half, so it reads through a phone speaker.
      {"Shoot", {SoundClass::Core, 0, [](Track& t) {
         t.Noise(0, 0.09, Envelope{0.008, 0.05, 0, 0.05}, 0.9, 900, 3000, 2.0, 7);
         t.Tone(0, 0.08, 520, 1450, tone::Round(), Envelope{0.002, 0.05, 0.2, 0.05}, 0.45);
       }, 0.2}},
      // The landing: a short body thump under a wooden knock (a bar at D5 and its click), so the
      // knock carries where a phone cannot play the thump.
      {"Block", {SoundClass::Core, 0, [](Track& t) {
         t.Tone(0, 0.03, 190, 120, tone::Round(), Envelope{0.001, 0.025, 0, 0.04}, 0.2);
         t.Strike(0, 74, tone::Marimba(), 0.05, 0.9);
         t.Strike(0, 86, tone::Marimba(), 0.025, 0.35);
         t.Strike(0.045, 74, tone::Marimba(), 0.03, 0.3);  // the small bounce after the landing
         t.Noise(0, 0.006, Envelope{0.0005, 0.004, 0, 0.006}, 0.35, 3200, 3200, 1.2, 3);
       }, 0.18}},
      // A bubbly bloop rising A5 to A6 into an open fifth (A, E) on the glockenspiel; each
      // further merge of a turn plays it a step higher (SoundManager).
      {"Merge", {SoundClass::Core, 0, [](Track& t) {
         t.Tone(0, 0.09, Midi(69), Midi(81), tone::Pluck(), Envelope{0.003, 0.07, 0.3, 0.05}, 0.55);
         t.Strike(0.06, 88, tone::Glock(), 0.12, 0.35);
         t.Strike(0.06, 93, tone::Glock(), 0.10, 0.2);
       }, 0.32}},
      // A crack of wood and a metal ring: the hammer smashes a block.
      {"Hammer", {SoundClass::Core, 0, [](Track& t) {
         t.Tone(0, 0.05, 140, 70, tone::Round(), Envelope{0.001, 0.04, 0, 0.08}, 0.3);
         t.Noise(0, 0.06, Envelope{0.001, 0.035, 0, 0.06}, 1.2, 2200, 900, 1.2, 11);
         for (const double m : {1.0, 2.32, 4.25, 6.63})
           t.Tone(0.005, 0.3, 880 * m, 880 * m * 0.995, tone::Round(), Envelope{0.001, 0.2 / m, 0, 0.05}, 0.45 / m);
       }, 0.42}},
      // A shimmer climbing a whole-tone scale: a number turns into another.
      {"Number", {SoundClass::Core, -1, [](Track& t) {
         t.Tone(0, 0.3, 400, 1600, tone::Round(), Envelope{0.05, 1, 0.6, 0.1}, 0.3);
         Run(t, 0.1, {84, 86, 88, 90, 92}, 0.05, tone::Glock(), 0.12, 0.35);
       }, 0.55}},
      // The combos climb through keys and grow: D major third, E major triad, F sharp major
      // arpeggio, A major with a shimmer and a low hit.
      {"2Comb", {SoundClass::Big, -1.5, [](Track& t) {
         Run(t, 0, {86, 90}, 0.07, tone::Glock(), 0.2, 0.6);
         Run(t, 0, {74, 78}, 0.07, tone::Marimba(), 0.12, 0.35);
       }, 0.55}},
      {"3Comb", {SoundClass::Big, -1, [](Track& t) {
         Run(t, 0, {88, 92, 95}, 0.065, tone::Glock(), 0.22, 0.6);
         Run(t, 0, {76, 80, 83}, 0.065, tone::Marimba(), 0.12, 0.35);
       }, 0.65}},
      {"4Comb", {SoundClass::Big, -0.5, [](Track& t) {
         Run(t, 0, {90, 94, 97, 102}, 0.06, tone::Glock(), 0.25, 0.6);
         Run(t, 0, {78, 82, 85, 90}, 0.06, tone::Marimba(), 0.14, 0.35);
         t.Note(0, 0.3, 66, tone::Brass(), Envelope{0.01, 0.2, 0.4, 0.15}, 0.15);
       }, 0.75}},
      {"5Comb", {SoundClass::Big, 1, [](Track& t) {
         Run(t, 0, {93, 97, 100, 105, 109}, 0.055, tone::Glock(), 0.28, 0.3);
         Run(t, 0, {81, 85, 88, 93, 97}, 0.055, tone::Marimba(), 0.15, 0.35);
         t.Note(0, 0.45, 57, tone::Brass(), Envelope{0.005, 0.25, 0.4, 0.2}, 0.25);
         t.Note(0, 0.45, 69, tone::Brass(), Envelope{0.005, 0.25, 0.4, 0.2}, 0.15);
         t.Noise(0.05, 0.4, Envelope{0.05, 0.2, 0, 0.2}, 0.12, 7000, 9000, 1.5, 23);
       }, 0.95}},
      // A short brass fanfare in C: three notes up and a held chord.
      {"New Record", {SoundClass::Big, 0.5, [](Track& t) {
         const double notes[] = {60, 64, 67};
         for (int i = 0; i < 3; ++i) t.Note(0.11 * i, 0.09, notes[i], tone::Brass(), Envelope{0.01, 0.15, 0.6, 0.04}, 0.45);
         for (const double n : {60.0, 64.0, 67.0, 72.0}) t.Note(0.33, 0.5, n, tone::Brass(), Envelope{0.02, 0.4, 0.5, 0.3}, 0.25);
         Run(t, 0.33, {84, 88, 91, 96}, 0.04, tone::Glock(), 0.3, 0.2);
       }, 1.25}},
      // A gentle fall in C minor (G, E flat, D, C) on a soft organ, the last note sagging: sad,
      // not a buzzer.
      {"Game Over", {SoundClass::Big, -1, [](Track& t) {
         const double notes[] = {67, 63, 62};
         for (int i = 0; i < 3; ++i) t.Note(0.24 * i, 0.2, notes[i], tone::Organ(), Envelope{0.02, 0.3, 0.7, 0.06}, 0.5);
         t.Tone(0.72, 0.55, Midi(60), Midi(59.3), tone::Organ(), Envelope{0.02, 0.6, 0.6, 0.3}, 0.5);
         t.Note(0.72, 0.55, 48, tone::Round(), Envelope{0.02, 0.6, 0.6, 0.3}, 0.3);
       }, 1.65}},
      // A rising sweep opening into an E flat major chord that rings: a second life.
      {"Revive", {SoundClass::Big, -0.5, [](Track& t) {
         t.Tone(0, 0.3, 300, 1245, tone::Round(), Envelope{0.03, 1, 0.7, 0.06}, 0.35);
         t.Noise(0, 0.3, Envelope{0.1, 1, 0.6, 0.1}, 0.15, 1500, 6000, 2.0, 29);
         for (const double n : {75.0, 79.0, 82.0, 87.0}) t.Strike(0.3, n, tone::Glock(), 0.35, 0.3);
         t.Note(0.3, 0.3, 63, tone::Round(), Envelope{0.02, 0.4, 0.5, 0.3}, 0.25);
       }, 1.0}},
      // The coin: two glockenspiel notes, B5 then E6.
      {"Get Gold", {SoundClass::Reward, 0, [](Track& t) {
         t.Strike(0, 83, tone::Glock(), 0.06, 0.6);
         t.Strike(0.07, 88, tone::Glock(), 0.18, 0.7);
       }, 0.45}},
      // A sparkle up the F major pentatonic (F, G, A, C, D).
      {"Reward", {SoundClass::Reward, 1, [](Track& t) {
         Run(t, 0, {89, 91, 93, 96, 98}, 0.05, tone::Glock(), 0.25, 0.5);
         t.Note(0.2, 0.3, 65, tone::Round(), Envelope{0.02, 0.3, 0.4, 0.2}, 0.2);
       }, 0.85}},
      // Five quick rattles, alternating high and low: a box being shuffled.
      {"box_shuffle", {SoundClass::Reward, -1, [](Track& t) {
         for (int i = 0; i < 5; ++i) {
           const double at = 0.11 * i;
           t.Noise(at, 0.04, Envelope{0.003, 0.02, 0, 0.04}, 0.7, i % 2 ? 2600 : 1800, i % 2 ? 2000 : 1400, 2.5, 17 + i);
           t.Strike(at, i % 2 ? 79 : 76, tone::Marimba(), 0.03, 0.35);
         }
       }, 0.62}},
      // A pop of the lid, then a run up B flat major (B flat, C, D, F, G).
      {"box_open", {SoundClass::Reward, 0, [](Track& t) {
         t.Noise(0, 0.02, Envelope{0.001, 0.012, 0, 0.03}, 0.6, 1200, 700, 1.5, 5);
         t.Tone(0, 0.04, 320, 160, tone::Round(), Envelope{0.001, 0.03, 0, 0.05}, 0.4);
         Run(t, 0.08, {82, 84, 86, 89, 91}, 0.05, tone::Glock(), 0.2, 0.4);
       }, 0.75}},
  };
  return recipes;
}

}  // namespace

double ClassLoudness(SoundClass c) {
  switch (c) {
    case SoundClass::Tap: return -24;
    case SoundClass::Core: return -18;
    case SoundClass::Reward: return -20;
    case SoundClass::Big: return -16;
    case SoundClass::Music: return -24;
  }
  return -24;
}

const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back(name);
    return out;
  }();
  return names;
}

Clip SynthesiseEffect(const std::string& name, int rate, const std::atomic<bool>* cancel) {
  const auto it = Recipes().find(name);
  if (it == Recipes().end()) return Clip{{}, rate};
  const Recipe& r = it->second;
  Track t(rate, r.seconds);
  t.cancel = cancel;
  r.make(t);
  if (cancel && *cancel) return Clip{{}, rate};
  return t.Done(ClassLoudness(r.cls) + r.offset);
}

Clip SynthesiseMusic(int rate) { return RenderMusic(MusicClip(kMusicClip, rate), 0); }

void LoadSynthesisedClips(Mixer& mixer) {
  for (const char* name : sounds::kEffects)
    if (Recipes().count(name) == 0) engine::Log::Write(std::string("sounds: no recipe for ") + name);
  for (const auto& name : EffectNames()) mixer.AddClip(name, SynthesiseEffect(name, mixer.outputRate()));
  for (const char* name : {kMusicClip, kGameMusicClip}) mixer.AddClip(name, MusicClip(name, mixer.outputRate()));
}

}  // namespace desktop
