/*
 * Writes and reads JSON text through nlohmann and checks text for UTF-8. The two dump functions
 * differ only in the indent they give Dump, while ParseJson turns the library's exceptions into an
 * empty result. IsValidUtf8 steps through the text by the lengths SequenceLength returns and stops
 * at the first 0.
 */
#include "platform/codec/Json.h"

namespace engine::codec {
namespace {
std::string Dump(const nlohmann::json& value, int indent) {
  // The false keeps non-ASCII characters as they are instead of escaping them; the error handler
  // is needed because the default one throws on malformed UTF-8.
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a text cut off
  // inside a sequence.
  if (i + length > text.size()) return 0;
  // Only the second byte has a narrowed range: E0 80 80 fails here because 80 is below A0, while
  // E0 A0 80 passes with length 3.
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}
}  // namespace

std::string DumpCompact(const nlohmann::json& value) { return Dump(value, -1); }

std::string DumpPretty(const nlohmann::json& value) { return Dump(value, 2); }

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  try {
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end());
    if (error) error->clear();
    return value;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace engine::codec
