/*
 * Readers that take one member out of a JSON body, and checks on names, keys, texts and the
 * Content-Encoding header. The Require and Optional readers go through Member and throw BadRequest
 * from Bad; the checks only return a bool and leave the refusal to their caller. The text checks
 * share CountPlainChars, which decodes and filters in one pass. No state is kept between calls.
 */
#include "server/core/Validation.h"

#include <cctype>
#include <vector>

#include "platform/codec/Utf8.h"
#include "server/core/Errors.h"

namespace vorrel::server {

namespace {

[[noreturn]] void Bad(const char* name, const char* what) {
  throw ServiceError(ErrorCode::BadRequest, std::string("\"") + name + "\" " + what);
}

// A member set to null counts as absent, so {"a":null} reads like {}. A body that is not an object
// has no members, since find then gives end(). The pointer leads into `body` and is good only
// while that lives unchanged.
const Json* Member(const Json& body, const char* name) {
  auto it = body.find(name);
  return it == body.end() || it->is_null() ? nullptr : &*it;
}

// Code points of a UTF-8 text, or -1 when it is not valid UTF-8 or holds a control character;
// each code point goes to `out` when given.
long CountPlainChars(const std::string& text, std::vector<uint32_t>* out = nullptr) {
  long count = 0;
  for (size_t i = 0; i < text.size();) {
    const engine::codec::CodePoint c = engine::codec::DecodeUtf8(text, i);
    // Must come before the step below: a zero length would never move `i` on.
    if (c.length == 0) return -1;
    const char32_t cp = c.value;
    // Tab and newline are below 0x20, so multi-line text is refused too.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return -1;
    i += c.length;
    ++count;
    if (out) out->push_back(cp);
  }
  return count;
}

}  // namespace

std::string RequireString(const Json& body, const char* name) {
  // Only an absent or null member is refused here; an empty string passes.
  auto v = OptionalString(body, name);
  if (!v) Bad(name, "is missing");
  return *v;
}

std::optional<std::string> OptionalString(const Json& body, const char* name) {
  const Json* m = Member(body, name);
  if (!m) return std::nullopt;
  if (!m->is_string()) Bad(name, "must be a string");
  return m->get<std::string>();
}

int64_t RequireInt(const Json& body, const char* name, int64_t min, int64_t max) {
  auto v = OptionalInt(body, name, min, max);
  if (!v) Bad(name, "is missing");
  return *v;
}

std::optional<int64_t> OptionalInt(const Json& body, const char* name, int64_t min, int64_t max) {
  const Json* m = Member(body, name);
  if (!m) return std::nullopt;
  // The JSON type decides, not the value: 5.0 is a float and is refused.
  if (!m->is_number_integer()) Bad(name, "must be an integer");
  // Must precede the signed read: 9223372036854775808 would turn negative there and could pass a
  // range that allows negatives.
  if (m->is_number_unsigned() && m->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Bad(name, "is out of range");
  int64_t v = m->get<int64_t>();
  if (v < min || v > max)
    throw ServiceError(ErrorCode::BadRequest, std::string("\"") + name + "\" must be from " + std::to_string(min) +
                                                  " to " + std::to_string(max));
  return v;
}

bool OptionalBool(const Json& body, const char* name, bool fallback) {
  const Json* m = Member(body, name);
  if (!m) return fallback;
  if (!m->is_boolean()) Bad(name, "must be true or false");
  return m->get<bool>();
}

// Returns a reference into `body`, not a copy, so the body must outlive its use.
const Json& RequireObject(const Json& body, const char* name) {
  const Json* m = Member(body, name);
  if (!m) Bad(name, "is missing");
  if (!m->is_object()) Bad(name, "must be an object");
  return *m;
}

bool IsDirectionControl(uint32_t cp) { return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069); }

bool IsBlankOrInvisible(uint32_t cp) {
  switch (cp) {
    case 0x20: case 0xA0: case 0xAD: case 0x34F: case 0x61C: case 0x115F: case 0x1160: case 0x1680:
    case 0x17B4: case 0x17B5: case 0x202F: case 0x205F: case 0x3000: case 0x3164: case 0xFEFF: case 0xFFA0:
      return true;
    default:
      return (cp >= 0x180B && cp <= 0x180E) || (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
             (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0000 && cp <= 0xE0FFF);
  }
}

bool IsValidDisplayName(const std::string& name) {
  std::vector<uint32_t> cps;
  long chars = CountPlainChars(name, &cps);
  // Also catches -1 (bad text) and 0 (empty), so front() and back() below always have an element.
  if (chars < 1 || chars > static_cast<long>(kMaxDisplayNameChars)) return false;
  for (uint32_t cp : cps)
    if (IsDirectionControl(cp)) return false;
  // A variation selector belongs to the character before it ("❤️" ends with one).
  const bool selectorLast = cps.back() >= 0xFE00 && cps.back() <= 0xFE0F && cps.size() > 1;
  // U+2764 U+FE0F passes because its last code point is a selector after another one; a lone
  // U+FE0F fails on the front test.
  return !IsBlankOrInvisible(cps.front()) && (selectorLast || !IsBlankOrInvisible(cps.back()));
}

bool IsValidTag(const std::string& tag) {
  if (tag.empty() || tag.size() > 32) return false;
  // The cast is needed: isalnum is undefined for the negative values that bytes from 0x80 up have
  // where char is signed.
  for (char c : tag)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

bool IsValidDataKey(const std::string& key, size_t maxLength) {
  if (key.empty() || key.size() > maxLength) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

bool IsPlainText(const std::string& text, size_t maxBytes) {
  // Size is tested first, so an overlong text is never decoded; empty text counts 0 and passes.
  return text.size() <= maxBytes && CountPlainChars(text) >= 0;
}

bool RefusesBodyEncoding(const std::string& contentEncoding) {
  // A list of codings, applied in order; only "identity" leaves the body as it is.
  size_t at = 0;
  // With <= an empty header takes one pass, finds an empty coding and is accepted. The last `at`
  // is size + 1, which ends the loop.
  while (at <= contentEncoding.size()) {
    size_t end = contentEncoding.find(',', at);
    if (end == std::string::npos) end = contentEncoding.size();
    std::string coding;
    for (size_t i = at; i < end; ++i)
      if (contentEncoding[i] != ' ' && contentEncoding[i] != '\t')
        coding += static_cast<char>(std::tolower(static_cast<unsigned char>(contentEncoding[i])));
    // Empty list items are skipped: "Identity, ," is accepted, while "identity, gzip" is refused
    // at its second item.
    if (!coding.empty() && coding != "identity") return true;
    at = end + 1;
  }
  return false;
}

}  // namespace vorrel::server
