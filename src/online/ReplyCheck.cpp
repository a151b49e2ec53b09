/*
 * Looks up members of a parsed JSON reply by name and hands each back only when its type and range
 * fit. The readers share one lookup, so a body that is not an object, an absent member and a wrong
 * type all give the same empty result. The last two functions work on plain text instead: one
 * turns it into a number, the other vets a name for display.
 */
#include "online/ReplyCheck.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace reply_check {

namespace {
// The pointer refers into `body`, so it must not be used after that value changes or goes away.
const json* Member(const json& body, const char* name) {
  if (!body.is_object()) return nullptr;
  auto it = body.find(name);
  return it == body.end() ? nullptr : &*it;
}
}  // namespace

std::optional<std::string> String(const json& body, const char* name) {
  const json* m = Member(body, name);
  if (!m || !m->is_string()) return std::nullopt;
  return m->get<std::string>();
}

std::optional<bool> Bool(const json& body, const char* name) {
  const json* m = Member(body, name);
  if (!m || !m->is_boolean()) return std::nullopt;
  return m->get<bool>();
}

std::optional<int> Int(const json& body, const char* name) {
  const json* m = Member(body, name);
  if (!m || !m->is_number_integer()) return std::nullopt;
  // Read in 64 bits first, so that 2147483648 fails the range test below instead of wrapping to a
  // negative int.
  const long long v = m->get<long long>();
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<std::string> AccountId(const json& body, const char* name) {
  std::optional<std::string> id = String(body, name);
  if (!id || id->empty() || id->size() > 64) return std::nullopt;
  // The bytes are taken as unsigned because isalnum is undefined for negative values other than
  // EOF.
  for (unsigned char c : *id)
    if (!std::isalnum(c)) return std::nullopt;
  return id;
}

std::vector<std::string> Strings(const json& body, const char* name) {
  std::vector<std::string> out;
  const json* m = Member(body, name);
  if (!m || !m->is_array()) return out;
  for (const json& e : *m)
    if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

int IntText(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return 0;
  const std::string t = text.substr(begin, end - begin + 1);
  size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  // A lone sign has no digits. The cap of 12 characters keeps the value well inside a long long,
  // so strtoll cannot overflow.
  if (i >= t.size() || t.size() > 12) return 0;
  for (size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return 0;
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  return v < INT_MIN || v > INT_MAX ? 0 : static_cast<int>(v);
}

std::string DisplayNameOr(const std::string& name, const std::string& fallback) {
  if (name.empty() || name.size() > 100) return fallback;
  size_t chars = 0;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return fallback;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes count: a two-byte
    // letter adds 1.
    if ((c & 0xC0) != 0x80) ++chars;
  }
  return chars <= 25 ? name : fallback;
}

}  // namespace reply_check
