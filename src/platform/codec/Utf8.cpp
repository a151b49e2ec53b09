/*
 * Decodes one sequence at a time, the lead byte fixing its length and the range of its second
 * byte. That range alone rules out three- and four-byte overlongs, surrogates and too large
 * values, so the result needs no check. The whole-text functions advance by the returned length
 * and treat 0 as malformed.
 */
#include "platform/codec/Utf8.h"

namespace engine::codec {

CodePoint DecodeUtf8(std::string_view text, size_t at) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  char32_t value = 0;
  // C0 and C1 are left out: they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  if (byte(at + 1) < low || byte(at + 1) > high) return {};
  for (size_t k = 1; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return {};
    // E2 82 AC gives 0x2, 0x82, then 0x20AC.
    value = (value << 6) | (byte(at + k) & 0x3F);
  }
  return {value, length};
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = DecodeUtf8(text, i).length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const CodePoint cp = DecodeUtf8(text, i);
    out.push_back(cp.length ? cp.value : U'\uFFFD');
    // Moving one byte on failure keeps the loop from standing still.
    i += cp.length ? cp.length : 1;
  }
  return out;
}

}  // namespace engine::codec
