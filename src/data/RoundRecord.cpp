/*
 * Packs a tournament round into a byte string and unpacks it again. Nothing in the bytes names a
 * field, so EncodeRoundRecord and DecodeRoundRecord must visit the fields in the same order, and a
 * change of layout needs a new format number. Writer appends to one string; Reader walks through
 * another, its position moving only forward. Encoding checks nothing, while decoding tests values
 * as they arrive and gives up at the first bad one.
 */
#include "data/RoundRecord.h"

#include <cmath>
#include <cstring>

namespace {

constexpr char kMagic[] = {'V', 'R', 'R'};

class Writer {
 public:
  void Byte(uint8_t b) { m_Out.push_back(static_cast<char>(b)); }
  // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes AC
  // 02. The loop tests at its end so that 0 still writes one byte.
  void Unsigned(uint64_t v) {
    do {
      uint8_t b = v & 0x7f;
      v >>= 7;
      Byte(v ? b | 0x80 : b);
    } while (v);
  }
  // Zig-zag: small negative numbers stay short.
  void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  // Shifting the bits out lowest byte first gives the same bytes on any machine: 1.0f is 00 00 80
  // 3F.
  void Float(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Text(const std::string& s) {
    Unsigned(s.size());
    m_Out += s;
  }
  // Moves the buffer out, so this is the writer's last call.
  std::string Take() { return std::move(m_Out); }

 private:
  std::string m_Out;
};

// Refers to the input without copying it, so that string must outlive the reader. A failed read
// may already have used up some bytes, so the caller has to stop there.
class Reader {
 public:
  explicit Reader(const std::string& in) : m_In(in) {}
  bool Byte(uint8_t* b) {
    if (m_At >= m_In.size()) return false;
    *b = static_cast<uint8_t>(m_In[m_At++]);
    return true;
  }
  bool Unsigned(uint64_t* v) {
    *v = 0;
    // Allows ten bytes, enough for 64 bits; a tenth byte that still announces another is refused,
    // which also ends the loop on endless continuation bits.
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b;
      if (!Byte(&b)) return false;
      *v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  // Undoes the zig-zag: the lowest bit is the sign, and `~(u & 1) + 1` is 0 or all ones. For u =
  // 3, 1 with every bit flipped gives -2.
  bool Signed(int64_t* v) {
    uint64_t u;
    if (!Unsigned(&u)) return false;
    *v = static_cast<int64_t>((u >> 1) ^ (~(u & 1) + 1));
    return true;
  }
  // The range is tested on the 64-bit value before narrowing, so `min` and `max` must themselves
  // fit an int.
  bool Int(int* v, int64_t min, int64_t max) {
    int64_t s;
    if (!Signed(&s) || s < min || s > max) return false;
    *v = static_cast<int>(s);
    return true;
  }
  bool Float(float* f) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!Byte(&b)) return false;
      bits |= static_cast<uint32_t>(b) << (8 * i);
    }
    std::memcpy(f, &bits, 4);
    return true;
  }
  bool Text(std::string* s, size_t maxLength) {
    uint64_t n;
    // Compares with the bytes left rather than adding `n` to the position, since that sum could
    // overflow for a huge `n`. The subtraction cannot wrap because m_At never passes the end.
    if (!Unsigned(&n) || n > maxLength || n > m_In.size() - m_At) return false;
    *s = m_In.substr(m_At, n);
    m_At += n;
    return true;
  }
  bool AtEnd() const { return m_At == m_In.size(); }

 private:
  const std::string& m_In;
  size_t m_At = 0;
};

// These limits apply when decoding only: a ticket of 257 bytes can be encoded but will not be read
// back.
constexpr size_t kMaxTicket = 256;
constexpr int kMaxScreen = 16384;
constexpr int kMaxCount = 1 << 30;

}  // namespace

// Layout: magic, format, ticket, seed, round, version, width, height, hammer, changer, flags
// (1 next block, 2 finger down), [touch: phase, x, y], score, end tick, clock ticks, shot digest,
// shots, input count,
// then per input: tick delta, kind (| key << 3), x, y for pointer kinds.
std::string EncodeRoundRecord(const RoundRecord& r) {
  Writer w;
  for (char c : kMagic) w.Byte(static_cast<uint8_t>(c));
  w.Byte(RoundRecord::kFormat);
  w.Text(r.ticket);
  w.Unsigned(r.seed);
  w.Signed(r.round);
  w.Signed(r.tournamentVersion);
  w.Signed(r.width);
  w.Signed(r.height);
  w.Signed(r.hammer);
  w.Signed(r.changer);
  w.Byte(static_cast<uint8_t>((r.nextBlock ? 1 : 0) | (r.touchActive ? 2 : 0)));
  // An inactive touch is left out, so it decodes as a default Touch whatever `r.touch` held.
  if (r.touchActive) {
    w.Byte(static_cast<uint8_t>(r.touch.phase));
    w.Float(r.touch.position.x);
    w.Float(r.touch.position.y);
  }
  w.Signed(r.score);
  w.Unsigned(r.endTick);
  w.Unsigned(r.clockTicks);
  w.Unsigned(r.shotDigest);
  w.Unsigned(static_cast<uint64_t>(r.shots));
  w.Unsigned(r.inputs.size());
  uint32_t last = 0;
  for (const RoundInput& in : r.inputs) {
    // Stores gaps, which mostly stay short: ticks 5, 5, 9 become 5, 0, 4. The inputs must be in
    // tick order, as a step back would wrap around to a huge gap.
    w.Unsigned(in.tick - last);
    last = in.tick;
    const auto kind = static_cast<uint8_t>(in.event.kind);
    if (in.event.kind == engine::InputEvent::Kind::Key) {
      // The kind takes the low three bits and the key the upper five, so kinds must stay below 8
      // and keys below 32.
      w.Byte(static_cast<uint8_t>(kind | static_cast<uint8_t>(in.event.key) << 3));
    } else {
      w.Byte(kind);
      w.Float(in.event.position.x);
      w.Float(in.event.position.y);
    }
  }
  return w.Take();
}

std::optional<RoundRecord> DecodeRoundRecord(const std::string& bytes, std::string* error, size_t maxInputs) {
  const auto fail = [error](const char* why) {
    if (error) *error = why;
    return std::nullopt;
  };
  Reader r(bytes);
  for (char c : kMagic) {
    uint8_t b;
    if (!r.Byte(&b) || b != static_cast<uint8_t>(c)) return fail("not a round record");
  }
  uint8_t format;
  if (!r.Byte(&format)) return fail("cut short");
  // Checked before the rest is read, because the meaning of the following bytes depends on the
  // format.
  if (format != RoundRecord::kFormat) return fail("unknown record format");
  RoundRecord rec;
  uint64_t u;
  uint8_t flags;
  // The chain runs left to right and stops at the first failure, so its order is the byte order.
  // Flags above 3 would carry bits this format does not define.
  if (!r.Text(&rec.ticket, kMaxTicket) || !r.Unsigned(&rec.seed) || !r.Int(&rec.round, 1, 3) ||
      !r.Signed(&rec.tournamentVersion) || !r.Int(&rec.width, 1, kMaxScreen) || !r.Int(&rec.height, 1, kMaxScreen) ||
      !r.Int(&rec.hammer, 0, kMaxCount) || !r.Int(&rec.changer, 0, kMaxCount) || !r.Byte(&flags) || flags > 3)
    return fail("bad header");
  rec.nextBlock = flags & 1;
  rec.touchActive = flags & 2;
  if (rec.touchActive) {
    uint8_t phase;
    // Floats arrive as raw bits and can hold NaN or infinity, hence the finite checks; the phase
    // is tested before it is cast to the enumeration.
    if (!r.Byte(&phase) || phase > static_cast<uint8_t>(engine::TouchPhase::Canceled) ||
        !r.Float(&rec.touch.position.x) || !r.Float(&rec.touch.position.y) ||
        !std::isfinite(rec.touch.position.x) || !std::isfinite(rec.touch.position.y))
      return fail("bad touch");
    rec.touch.phase = static_cast<engine::TouchPhase>(phase);
  }
  // `u` stays 64 bits wide until its limit has been tested; narrowing first would let 2^32 pass as
  // 0.
  if (!r.Int(&rec.score, 0, INT32_MAX) || !r.Unsigned(&u) || u > UINT32_MAX) return fail("bad result");
  rec.endTick = static_cast<uint32_t>(u);
  if (!r.Unsigned(&u) || u > rec.endTick) return fail("bad clock ticks");
  rec.clockTicks = static_cast<uint32_t>(u);
  if (!r.Unsigned(&rec.shotDigest) || !r.Unsigned(&u) || u > rec.endTick) return fail("bad shots");
  rec.shots = static_cast<int>(u);
  // Must come before the reserve, or a few bytes claiming a vast count could demand that much
  // memory.
  if (!r.Unsigned(&u) || u > maxInputs) return fail("too many inputs");
  rec.inputs.reserve(static_cast<size_t>(u));
  uint64_t tick = 0;
  for (uint64_t i = 0, n = u; i < n; ++i) {
    uint64_t delta;
    uint8_t kind;
    if (!r.Unsigned(&delta) || !r.Byte(&kind)) return fail("cut short");
    tick += delta;
    // Play begins at frame 1, so a first gap of 0 is refused; later gaps of 0 are fine and mean
    // several inputs on one frame.
    if (tick > rec.endTick || (i == 0 && tick == 0)) return fail("input outside the round");
    RoundInput in;
    in.tick = static_cast<uint32_t>(tick);
    const uint8_t base = kind & 7;
    if (base > static_cast<uint8_t>(engine::InputEvent::Kind::Key)) return fail("bad input kind");
    in.event.kind = static_cast<engine::InputEvent::Kind>(base);
    if (in.event.kind == engine::InputEvent::Kind::Key) {
      const uint8_t key = kind >> 3;
      if (key > static_cast<uint8_t>(engine::Key::Enter)) return fail("bad key");
      in.event.key = static_cast<engine::Key>(key);
    } else {
      // Pointer kinds carry no key, so leftover upper bits are refused rather than silently
      // dropped.
      if (kind >> 3) return fail("bad input kind");
      if (!r.Float(&in.event.position.x) || !r.Float(&in.event.position.y)) return fail("cut short");
      if (!std::isfinite(in.event.position.x) || !std::isfinite(in.event.position.y)) return fail("bad position");
    }
    rec.inputs.push_back(in);
  }
  // The record must use up the input exactly; anything appended makes it invalid.
  if (!r.AtEnd()) return fail("trailing bytes");
  return rec;
}
