#include <array>

#include "platform/codec/Codec.h"

namespace engine::codec {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

const std::array<int8_t, 256>& DecodeTable() {
  static const std::array<int8_t, 256> table = MakeDecodeTable();
  return table;
}

// Number of "=" at the end of a text whose length is a multiple of 4: 0, 1 or 2, or -1 when
// a "=" stands anywhere else.
int PaddingOf(const std::string& text) {
  size_t pad = 0;
  while (pad < text.size() && pad < 3 && text[text.size() - 1 - pad] == '=') ++pad;
  if (pad > 2) return -1;
  if (text.find('=') < text.size() - pad) return -1;
  return static_cast<int>(pad);
}
}  // namespace

std::string Base64Encode(const Bytes& data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t n = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = data.size() - i;
  if (rest == 0) return out;
  uint32_t n = uint32_t{data[i]} << 16;
  if (rest == 2) n |= uint32_t{data[i + 1]} << 8;
  out += kAlphabet[(n >> 18) & 63];
  out += kAlphabet[(n >> 12) & 63];
  out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
  out += '=';
  return out;
}

// Strict: the length is a multiple of 4, "=" only as the last one or two characters, no line
// breaks or spaces, and the unused bits before the padding are zero, so that every byte string
// has exactly one accepted text.
std::optional<Bytes> Base64Decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const int pad = PaddingOf(text);
  if (pad < 0) return std::nullopt;
  const auto& table = DecodeTable();
  const size_t digits = text.size() - static_cast<size_t>(pad);
  Bytes out;
  out.reserve(digits * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int8_t v = table[static_cast<uint8_t>(text[i])];
    if (v == kNotInAlphabet) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  if (acc != 0) return std::nullopt;
  return out;
}

}  // namespace engine::codec
