#include "desktop/Music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "desktop/Tone.h"

namespace desktop {
namespace {

using tone::Envelope;
using tone::Timbre;

enum Instrument { kPad, kBass, kArp, kLead, kBellLead, kKick, kHat, kClap, kInstruments };

struct Event {
  double start, held;  // seconds
  double midi;
  Instrument instrument;
  double vol, pan;  // pan -1 (left) .. 1 (right)
};

struct Voicing {
  const Timbre* timbre;
  Envelope env;
};

const Voicing& VoicingOf(Instrument i) {
  static const Voicing voicings[kInstruments] = {
      {&tone::Round(), Envelope{0.35, 3.0, 0.7, 0.9}},    // pad: slow swell, long tail
      {&tone::Round(), Envelope{0.01, 0.5, 0.6, 0.12}},   // bass
      {&tone::Pluck(), Envelope{0.004, 0.25, 0.0, 0.3}},  // arpeggio: plucked, rings into the next
      {&tone::Marimba(), Envelope{0.003, 0.35, 0.0, 0.5}},  // lead
      {&tone::Glock(), Envelope{0.002, 0.6, 0.0, 0.9}},   // bell lead
      {&tone::Round(), Envelope{0.001, 0.09, 0.0, 0.1}},  // kick
      {nullptr, Envelope{0.001, 0.025, 0.0, 0.05}},       // hat
      {nullptr, Envelope{0.002, 0.06, 0.0, 0.12}},        // clap
  };
  return voicings[i];
}

struct Chord {
  int root;  // pitch class
  bool minor;
};

Chord Parse(const std::string& name) {
  static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = pcs[name[0] - 'A'];
  size_t at = 1;
  if (at < name.size() && name[at] == 'b') --pc, ++at;
  if (at < name.size() && name[at] == '#') ++pc, ++at;
  return {(pc + 12) % 12, at < name.size() && name[at] == 'm'};
}

// The chord tone (pitch class set of the chord) or scale tone nearest to `near`.
int Nearest(int near, const std::vector<int>& pcs) {
  for (int d = 0; d < 12; ++d)
    for (const int c : {near - d, near + d})
      if (std::find(pcs.begin(), pcs.end(), ((c % 12) + 12) % 12) != pcs.end()) return c;
  return near;
}

// The next note of the scale above (`direction` 1) or below (-1) `note`.
int NextInScale(int note, int direction, const std::vector<int>& pcs) {
  do note += direction;
  while (std::find(pcs.begin(), pcs.end(), ((note % 12) + 12) % 12) == pcs.end());
  return note;
}

std::vector<int> Tones(const Chord& c) { return {c.root, (c.root + (c.minor ? 3 : 4)) % 12, (c.root + 7) % 12}; }

uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12;
  return h;
}

// A piece: bars of chords, played by a few parts, with a melody made from the chords.
struct Piece {
  double bpm;
  int key;                     // the tonic's pitch class
  int leadLow, leadHigh;       // the melody's range
  bool drums;
  std::vector<std::string> sections;  // each a line of eight chord names
  std::vector<int> order;             // sections in the order played
  std::vector<uint32_t> seeds;        // one per played section: its melody
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < line.size()) {
    const size_t end = line.find(' ', at);
    out.push_back(line.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

// Rhythms of the melody for one bar, in eighth notes: {start, length}.
const std::vector<std::vector<std::pair<int, int>>>& Rhythms() {
  static const std::vector<std::vector<std::pair<int, int>>> r = {
      {{0, 2}, {2, 1}, {3, 1}, {4, 3}, {7, 1}},
      {{0, 3}, {3, 1}, {4, 2}, {6, 2}},
      {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
      {{0, 2}, {2, 2}, {4, 4}},
      {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}},
  };
  return r;
}

std::vector<Event> Compose(const Piece& p) {
  std::vector<Event> ev;
  const double beat = 60.0 / p.bpm, bar = 4 * beat, eighth = beat / 2;
  const std::vector<int> scale = {p.key, (p.key + 2) % 12, (p.key + 4) % 12, (p.key + 5) % 12,
                                  (p.key + 7) % 12, (p.key + 9) % 12, (p.key + 11) % 12};
  int barIndex = 0;
  int melody = (p.leadLow + p.leadHigh) / 2;
  for (size_t s = 0; s < p.order.size(); ++s) {
    const auto chords = Split(p.sections[p.order[s]]);
    for (size_t b = 0; b < chords.size(); ++b, ++barIndex) {
      const Chord c = Parse(chords[b]);
      const auto tones = Tones(c);
      const double at = barIndex * bar;
      // Pad: the chord held across the bar and into the next one, so there is never a gap;
      // two copies a few cents apart, one on each side, give it width.
      int voice = 57;
      for (int k = 0; k < 3; ++k) {
        voice = Nearest(k == 0 ? 53 : voice + 3, {tones[k]});
        for (const double side : {-1.0, 1.0})
          ev.push_back({at, bar + 0.05, voice + side * 0.06, kPad, p.drums ? 0.05 : 0.08, side * 0.6});
      }
      // Bass: the root, then the fifth, legato.
      const int root = Nearest(p.drums ? 40 : 38, {c.root});
      if (p.drums) {
        for (int e = 0; e < 8; ++e)
          ev.push_back({at + e * eighth, eighth * 0.9, static_cast<double>(root + (e % 4 == 3 ? 7 : 0) + (e % 2 ? 12 : 0)), kBass, 0.22, 0});
      } else {
        ev.push_back({at, 2 * beat, static_cast<double>(root), kBass, 0.3, 0});
        ev.push_back({at + 2 * beat, 2 * beat, static_cast<double>(Nearest(root + 7, {tones[2]})), kBass, 0.26, 0});
      }
      // Arpeggio: the chord's tones rising in eighths, on the left.
      for (int e = 0; e < 8; ++e) {
        const int n = Nearest(72 + (e % 4) * 4 - 5, {tones[e % 3]});
        ev.push_back({at + e * eighth, eighth, static_cast<double>(n), kArp, p.drums ? 0.05 : 0.07, -0.45});
      }
      if (p.drums) {
        for (int q = 0; q < 4; ++q) {
          // Percussion is held for four of its decays, then released.
          if (q % 2 == 0) ev.push_back({at + q * beat, 0.36, 0, kKick, 0.5, 0});
          else ev.push_back({at + q * beat, 0.24, 0, kClap, 0.12, 0.1});
          ev.push_back({at + q * beat + eighth, 0.1, 0, kHat, 0.05, 0.3});
        }
      }
      // Melody: phrases of four bars that rise through their first half and fall through the
      // second, mostly by steps of the scale with an occasional leap; chord tones on the strong
      // eighths, and the last bar of each four ends on a long chord tone, closing the phrase.
      const uint32_t seed = p.seeds[s];
      const bool closing = b % 4 == 3;
      const int arc = b % 4 < 2 ? 1 : -1;
      const auto& rhythm = closing ? Rhythms()[3] : Rhythms()[Hash(seed, static_cast<uint32_t>(b)) % Rhythms().size()];
      for (size_t k = 0; k < rhythm.size(); ++k) {
        const auto [pos, len] = rhythm[k];
        const uint32_t h = Hash(seed, static_cast<uint32_t>(b * 16 + k));
        static constexpr int kSteps[] = {1, 1, 2, 1, 3, 2, 1, 0};
        int steps = kSteps[h % 8] * ((h >> 8) % 3 == 0 ? -arc : arc);
        if (melody + 2 * steps > p.leadHigh || melody + 2 * steps < p.leadLow) steps = -steps;
        for (int i = 0; i < std::abs(steps); ++i) melody = NextInScale(melody, steps > 0 ? 1 : -1, scale);
        if (pos % 4 == 0 || (closing && k + 1 == rhythm.size())) melody = Nearest(melody, tones);
        melody = std::clamp(melody, p.leadLow, p.leadHigh);
        const Instrument lead = (s % 2 == 1) ? kBellLead : kLead;
        ev.push_back({at + pos * eighth, len * eighth, static_cast<double>(melody), lead, lead == kBellLead ? 0.16 : 0.22, 0.3});
      }
    }
  }
  std::sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) { return a.start < b.start; });
  return ev;
}

const Piece& TitlePiece() {
  static const Piece p{84, 5, 72, 86, false,
                       {"F Dm Bb C F Dm Bb C", "Gm C Am Dm Bb C F F", "Bb F C Dm Bb F Gm C", "Dm Am Bb F Gm Bb C C"},
                       {0, 1, 2, 0, 3},
                       {11, 12, 13, 14, 15}};
  return p;
}
const Piece& GamePiece() {
  static const Piece p{118, 0, 67, 84, true,
                       {"C G Am F C G F G", "Am F C G Am F G G", "F G Em Am Dm G C C", "F Am G C Dm Em F G"},
                       {0, 1, 2, 0, 3, 1},
                       {21, 22, 23, 24, 25, 26}};
  return p;
}

class ScoreStream : public ClipStream {
 public:
  ScoreStream(const Piece& piece, int rate, double gain) : m_Rate(rate), m_Gain(gain), m_Events(Compose(piece)) {
    const double bar = 4 * 60.0 / piece.bpm;
    size_t bars = 0;
    for (const int s : piece.order) bars += Split(piece.sections[s]).size();
    m_Frames = static_cast<size_t>(bars * bar * rate);
    for (const Event& e : m_Events) m_Longest = std::max(m_Longest, Length(e));
  }
  size_t frames() const override { return m_Frames; }

  void Render(uint64_t start, size_t count, float* out) const override {
    std::fill(out, out + 2 * count, 0.0f);
    const uint64_t end = start + count;
    const uint64_t n = m_Frames;
    // The repeats that reach into [start, end): the one before carries the tails of its last
    // notes over the seam.
    const uint64_t from = start / n, to = (end - 1) / n;
    for (uint64_t k = from == 0 ? 0 : from - 1; k <= to; ++k) {
      const double origin = static_cast<double>(k * n);
      const double lo = (static_cast<double>(start) - origin) / m_Rate - m_Longest;
      auto it = std::lower_bound(m_Events.begin(), m_Events.end(), lo, [](const Event& e, double t) { return e.start < t; });
      for (; it != m_Events.end(); ++it) {
        const double s = origin + it->start * m_Rate;
        if (s >= static_cast<double>(end)) break;
        AddEvent(*it, s, start, count, out);
      }
    }
  }

 private:
  double Length(const Event& e) const { return VoicingOf(e.instrument).env.Length(e.held); }

  void AddEvent(const Event& e, double at, uint64_t start, size_t count, float* out) const {
    const Voicing& v = VoicingOf(e.instrument);
    const double len = Length(e) * m_Rate;
    const uint64_t first = static_cast<uint64_t>(std::max(static_cast<double>(start), std::ceil(at)));
    const uint64_t last = std::min(start + count, static_cast<uint64_t>(at + len));
    const double left = std::cos((e.pan + 1) * M_PI / 4) * e.vol * m_Gain, right = std::sin((e.pan + 1) * M_PI / 4) * e.vol * m_Gain;
    const double hz = tone::Midi(e.midi);
    for (uint64_t f = first; f < last; ++f) {
      const double t = (static_cast<double>(f) - at) / m_Rate;
      const double env = v.env.At(t, e.held);
      double x;
      switch (e.instrument) {
        case kKick: x = tone::ToneAt(*v.timbre, 110, 45, 0.08, t, m_Rate); break;
        case kHat:
        case kClap: {
          // Differenced noise: white noise with its lows taken out.
          const uint64_t i = f - static_cast<uint64_t>(at);
          const uint32_t seed = e.instrument == kHat ? 5 : 9;
          x = 0.5 * (tone::Noise(i, seed) - tone::Noise(i - 1, seed));
          if (e.instrument == kClap) x = 0.6 * x + 0.4 * tone::Sine(190 * t);
          break;
        }
        default: x = tone::ToneAt(*v.timbre, hz, hz, e.held, t, m_Rate);
      }
      out[2 * (f - start)] += static_cast<float>(x * env * left);
      out[2 * (f - start) + 1] += static_cast<float>(x * env * right);
    }
  }

  int m_Rate;
  double m_Gain;
  std::vector<Event> m_Events;
  size_t m_Frames = 0;
  double m_Longest = 0;
};

}  // namespace

Clip MusicClip(const std::string& name, int rate) {
  // The gains level each piece to the music's loudness target (an integrated loudness,
  // measured once and held by the sound test).
  Clip c{{}, rate, 2};
  if (name == sounds::kMusic) c.stream = std::make_shared<ScoreStream>(TitlePiece(), rate, 0.335);
  else if (name == sounds::kGameMusic) c.stream = std::make_shared<ScoreStream>(GamePiece(), rate, 0.328);
  return c;
}

Clip RenderMusic(const Clip& streamed, double seconds) {
  Clip out{{}, streamed.rate, 2};
  if (!streamed.stream) return out;
  const size_t frames = seconds > 0 ? static_cast<size_t>(seconds * streamed.rate) : streamed.stream->frames();
  out.samples.resize(2 * frames);
  constexpr size_t kBlock = 4096;
  for (size_t at = 0; at < frames; at += kBlock)
    streamed.stream->Render(at, std::min(kBlock, frames - at), out.samples.data() + 2 * at);
  return out;
}

}  // namespace desktop
