#pragma once
// JSON text of plain records. Writing never throws: bytes that are not UTF-8 become U+FFFD,
// and reading reports a failure as an empty optional.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// One line, no spaces: the form stored for records.
std::string DumpCompact(const nlohmann::json& value);
// Two-space indents, for files a person reads.
std::string DumpPretty(const nlohmann::json& value);
// Empty on a syntax error, with the parser's message in `error`.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine::codec
