#pragma once
// The building blocks of the game's sounds, in portable C++ so every front end makes the same
// clips: band-limited additive tones (no partial above 0.45 of the sample rate, so nothing
// folds back as aliasing), centred noise, envelopes and EBU R128 loudness.
#include <cmath>
#include <cstdint>
#include <vector>

namespace desktop::tone {

constexpr double kTau = 6.283185307179586;

inline double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A fast sine of a phase in turns (any real number), from a table with linear interpolation
// (error below 1e-6 of full scale).
float Sine(double turns);

// White noise, uniform over -1..1 with a mean of zero, from a position: the same index gives
// the same value, so noise can be rendered in any order.
float Noise(uint64_t index, uint32_t seed);

// Attack, exponential decay towards a sustain level, and a release after the note's length.
struct Envelope {
  double attack = 0.005;   // seconds, linear rise
  double decay = 1e9;      // seconds for the level to fall by e towards `sustain`
  double sustain = 0;      // 0..1
  double release = 0.05;   // seconds, linear fall after the note's length
  // The level `t` seconds into a note held for `held` seconds (0 outside the note).
  double At(double t, double held) const;
  double Length(double held) const { return held + release; }
};

// The amplitudes of a tone's harmonics (1 the fundamental). `ratio` spreads them for
// inharmonic timbres (bells, bars); 1 keeps them harmonic.
struct Timbre {
  std::vector<double> partials;
  std::vector<double> ratios;  // empty: harmonic, partial k at k x the fundamental
  double brightDecay = 1e9;    // seconds: upper partials fade faster by this (a pluck darkens)
  double Ratio(size_t k) const { return k < ratios.size() ? ratios[k] : static_cast<double>(k + 1); }
};

// Timbres used by the effects and the music.
const Timbre& Marimba();
const Timbre& Glock();
const Timbre& Organ();    // odd harmonics, soft: a rounded square
const Timbre& Brass();    // all harmonics falling 1/k: a rounded saw
const Timbre& Round();    // fundamental and a touch of the octave: bass, pads
const Timbre& Pluck();

// One sample of a tone of frequency `hz` (gliding to `hz1` over the note's length when they
// differ) `t` seconds into the note, band-limited for `rate`.
double ToneAt(const Timbre& timbre, double hz, double hz1, double held, double t, double rate);

// EBU R128 momentary loudness (K-weighted, 400 ms), the loudest window of a mono signal,
// in LUFS; the window runs on into silence so a short clip is measured whole.
double MaxMomentaryLoudness(const std::vector<float>& mono, int rate);

}  // namespace desktop::tone
