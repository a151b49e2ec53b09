#include "desktop/Tone.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop::tone {
namespace {

constexpr int kTable = 4096;

const std::array<float, kTable + 1>& SineTable() {
  static const std::array<float, kTable + 1> table = [] {
    std::array<float, kTable + 1> t{};
    for (int i = 0; i <= kTable; ++i) t[i] = static_cast<float>(std::sin(kTau * i / kTable));
    return t;
  }();
  return table;
}

// A biquad from the usual analogue prototype coefficients, run over a whole signal.
struct Biquad {
  double b0, b1, b2, a1, a2;
  void Run(std::vector<double>& x) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
      const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = v, y2 = y1, y1 = y;
      v = y;
    }
  }
};

// The two K-weighting stages of ITU-R BS.1770 for any sample rate (the shelf and the
// high-pass, from their analogue design values).
Biquad Shelf(double rate) {
  const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(M_PI * f0 / rate), vh = std::pow(10.0, g / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / q + k * k) / a0};
}
Biquad HighPass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(M_PI * f0 / rate), a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

}  // namespace

float Sine(double turns) {
  const double p = (turns - std::floor(turns)) * kTable;
  const int i = static_cast<int>(p);
  const float f = static_cast<float>(p - i);
  const auto& t = SineTable();
  return t[i] + (t[i + 1] - t[i]) * f;
}

float Noise(uint64_t index, uint32_t seed) {
  // A 64-bit mix of the index (splitmix64), its top 24 bits spread evenly over -1..1.
  uint64_t z = index + 0x9E3779B97F4A7C15ull * (seed + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>((static_cast<double>(z >> 40) + 0.5) / 8388608.0 - 1.0);
}

double Envelope::At(double t, double held) const {
  if (t < 0 || t >= held + release) return 0;
  double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  if (t > attack) level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  if (t > held) {
    const double at = At(held, held + 1);  // the level the release starts from
    return release > 0 ? at * (1 - (t - held) / release) : 0;
  }
  return level;
}

const Timbre& Marimba() {
  static const Timbre t{{1, 0.35, 0.12}, {1, 3.93, 9.54}, 0.05};
  return t;
}
const Timbre& Glock() {
  static const Timbre t{{1, 0.45, 0.25, 0.1}, {1, 2.76, 5.40, 8.93}, 0.12};
  return t;
}
const Timbre& Organ() {
  static const Timbre t{{1, 0, 0.28, 0, 0.12, 0, 0.05, 0, 0.02}, {}, 1e9};
  return t;
}
const Timbre& Brass() {
  static const Timbre t{{1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.13, 0.1}, {}, 0.25};
  return t;
}
const Timbre& Round() {
  static const Timbre t{{1, 0.3, 0.08}, {}, 1e9};
  return t;
}
const Timbre& Pluck() {
  static const Timbre t{{1, 0.6, 0.35, 0.2, 0.12, 0.07}, {}, 0.08};
  return t;
}

double ToneAt(const Timbre& timbre, double hz, double hz1, double held, double t, double rate) {
  // Phase of an exponential glide from hz to hz1 over `held` seconds, in closed form, so a
  // sample depends on its time alone.
  double turns = hz * t;
  if (hz1 != hz && held > 0) {
    const double r = std::log(hz1 / hz) / held;
    turns = t < held ? hz * std::expm1(r * t) / r : hz * std::expm1(r * held) / r + hz1 * (t - held);
  }
  const double f = hz1 == hz || t >= held ? hz1 : hz * std::exp(std::log(hz1 / hz) * t / held);
  // Partial k fades by step^k: one exponential a sample, not one a partial.
  const double step = timbre.brightDecay < 1e6 ? std::exp(-t / timbre.brightDecay) : 1.0;
  double sum = 0, fade = 1;
  for (size_t k = 0; k < timbre.partials.size(); ++k, fade *= step) {
    const double ratio = timbre.Ratio(k);
    if (f * ratio >= 0.45 * rate) break;  // the ratios rise: every later partial is higher still
    if (timbre.partials[k] != 0) sum += timbre.partials[k] * fade * Sine(turns * ratio);
  }
  return sum;
}

double MaxMomentaryLoudness(const std::vector<float>& mono, int rate) {
  const size_t window = static_cast<size_t>(0.4 * rate), hop = std::max(1, rate / 100);
  std::vector<double> x(mono.begin(), mono.end());
  x.resize(x.size() + window, 0.0);
  Shelf(rate).Run(x);
  HighPass(rate).Run(x);
  std::vector<double> sum(x.size() + 1, 0.0);
  for (size_t i = 0; i < x.size(); ++i) sum[i + 1] = sum[i] + x[i] * x[i];
  double best = 0;
  for (size_t end = window; end <= x.size(); end += hop) best = std::max(best, (sum[end] - sum[end - window]) / window);
  return best > 0 ? -0.691 + 10 * std::log10(best) : -HUGE_VAL;
}

}  // namespace desktop::tone
