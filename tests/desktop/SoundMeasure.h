#pragma once
// Measures rendered sound files the way a mastering engineer would: EBU R128 loudness
// (libebur128), the same through a phone speaker's 400 Hz high-pass, peak, DC, the largest step
// between samples and the longest digital silence. Shared by the sound test and its report.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace soundcheck {

struct Audio {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

// Reads a WAV file of 32-bit float or 16-bit PCM samples; empty on anything else.
inline Audio ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Audio a;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return a;
  auto u16 = [&](size_t at) { uint16_t v; std::memcpy(&v, bytes.data() + at, 2); return v; };
  auto u32 = [&](size_t at) { uint32_t v; std::memcpy(&v, bytes.data() + at, 4); return v; };
  int format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    if (body + size > bytes.size()) break;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = u16(body);
      a.channels = u16(body + 2);
      a.rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (format == 3 && bits == 32) {
        a.samples.resize(size / 4);
        std::memcpy(a.samples.data(), bytes.data() + body, a.samples.size() * 4);
      } else if (format == 1 && bits == 16) {
        a.samples.resize(size / 2);
        for (size_t i = 0; i < a.samples.size(); ++i) a.samples[i] = static_cast<int16_t>(u16(body + 2 * i)) / 32768.0f;
      }
    }
    at = body + size + (size & 1);
  }
  if (a.channels <= 0 || a.rate <= 0) return Audio{};
  return a;
}

// A second-order Butterworth high-pass at `hz`, channel by channel.
inline Audio HighPass(const Audio& a, double hz) {
  const double w = 2 * M_PI * hz / a.rate, cw = std::cos(w), alpha = std::sin(w) / std::sqrt(2.0);
  const double a0 = 1 + alpha;
  const double b0 = (1 + cw) / 2 / a0, b1 = -(1 + cw) / a0, b2 = b0, a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
  Audio out = a;
  for (int c = 0; c < a.channels; ++c) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < a.frames(); ++i) {
      const double x = a.samples[i * a.channels + c];
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      out.samples[i * a.channels + c] = static_cast<float>(y);
    }
  }
  return out;
}

// The loudest 400 ms window (EBU R128 momentary loudness), in LUFS: the measure for a short
// effect, which has no integrated loudness of its own. The window runs on into silence after
// the end, so a clip shorter than a window is measured whole.
inline double MaxMomentary(const Audio& a) {
  ebur128_state* st = ebur128_init(a.channels, a.rate, EBUR128_MODE_M);
  const size_t hop = a.rate / 100;
  std::vector<float> padded = a.samples;
  padded.resize(padded.size() + static_cast<size_t>(0.4 * a.rate) * a.channels, 0.0f);
  const size_t frames = padded.size() / a.channels;
  double best = -HUGE_VAL;
  for (size_t at = 0; at < frames; at += hop) {
    ebur128_add_frames_float(st, padded.data() + at * a.channels, std::min(hop, frames - at));
    double m;
    if (at + hop >= static_cast<size_t>(0.4 * a.rate) && ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
  }
  ebur128_destroy(&st);
  return best;
}

// Integrated loudness (gated), in LUFS: the measure for the music.
inline double Integrated(const Audio& a) {
  ebur128_state* st = ebur128_init(a.channels, a.rate, EBUR128_MODE_I);
  ebur128_add_frames_float(st, a.samples.data(), a.frames());
  double v = -HUGE_VAL;
  ebur128_loudness_global(st, &v);
  ebur128_destroy(&st);
  return v;
}

inline double PeakDb(const Audio& a) {
  float p = 0;
  for (float s : a.samples) p = std::max(p, std::fabs(s));
  return 20 * std::log10(std::max(p, 1e-9f));
}

// The largest mean of any one channel (a DC offset).
inline double Dc(const Audio& a) {
  double worst = 0;
  for (int c = 0; c < a.channels; ++c) {
    double sum = 0;
    for (size_t i = 0; i < a.frames(); ++i) sum += a.samples[i * a.channels + c];
    worst = std::max(worst, std::fabs(sum / std::max<size_t>(1, a.frames())));
  }
  return worst;
}

// The largest difference between neighbouring samples of one channel.
inline double MaxJump(const Audio& a) {
  double worst = 0;
  for (size_t i = 1; i < a.frames(); ++i)
    for (int c = 0; c < a.channels; ++c)
      worst = std::max(worst, static_cast<double>(std::fabs(a.samples[i * a.channels + c] - a.samples[(i - 1) * a.channels + c])));
  return worst;
}

// The longest run of frames where every channel is digitally silent (below 1e-5), in seconds.
inline double LongestSilence(const Audio& a) {
  size_t run = 0, best = 0;
  for (size_t i = 0; i < a.frames(); ++i) {
    bool quiet = true;
    for (int c = 0; c < a.channels; ++c) quiet = quiet && std::fabs(a.samples[i * a.channels + c]) < 1e-5f;
    run = quiet ? run + 1 : 0;
    best = std::max(best, run);
  }
  return static_cast<double>(best) / a.rate;
}

}  // namespace soundcheck
