#pragma once
// The one UTF-8 decoder of the code base: JSON records, the server's text rules and the front
// end's glyph checks all read UTF-8 through it. Well-formed means no overlong forms, no
// surrogates (U+D800 to U+DFFF), nothing above U+10FFFF and no sequence cut short.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::codec {

struct CodePoint {
  char32_t value = 0;
  size_t length = 0;  // bytes taken; 0 when the bytes at that place are not well-formed
};

// The code point that starts at text[at] (at < text.size()).
CodePoint DecodeUtf8(std::string_view text, size_t at);
// True when all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Every code point of `text`; a byte that starts no well-formed sequence becomes U+FFFD and
// decoding goes on at the next byte.
std::u32string CodePoints(std::string_view text);

}  // namespace engine::codec
