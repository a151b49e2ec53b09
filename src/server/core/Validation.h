#pragma once
// Reading request members with their types checked, and the rules for names and keys. Every
// refusal is a ServiceError with a message that names the member.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace vorrel::server {

using Json = nlohmann::json;

std::string RequireString(const Json& body, const char* name);
std::optional<std::string> OptionalString(const Json& body, const char* name);
int64_t RequireInt(const Json& body, const char* name, int64_t min, int64_t max);
std::optional<int64_t> OptionalInt(const Json& body, const char* name, int64_t min, int64_t max);
bool OptionalBool(const Json& body, const char* name, bool fallback);
const Json& RequireObject(const Json& body, const char* name);

// Display names: valid UTF-8, 1 to 25 characters (code points), no control characters, no
// direction override, embedding or isolate anywhere (U+202A-202E, U+2066-2069), and neither end
// blank or invisible (spaces of any width, zero-width marks and joiners, U+FEFF, Hangul fillers;
// a variation selector may end a name): a name always begins and ends with something visible.
// Inside a name blanks and joiners stay (emoji sequences need them). Not required to be unique.
constexpr size_t kMaxDisplayNameChars = 25;
bool IsValidDisplayName(const std::string& name);
// Tag names: 1 to 32 of A-Z a-z 0-9 _ -.
bool IsValidTag(const std::string& tag);
// Data keys: 1 to `maxLength` of A-Z a-z 0-9 _ - . (the game's keys are "Coin", "Round1", ...).
bool IsValidDataKey(const std::string& key, size_t maxLength);
// Text without control characters, valid UTF-8, at most `maxBytes`.
bool IsPlainText(const std::string& text, size_t maxBytes);
// Whether a request's Content-Encoding header (empty when none) names a coding other than
// "identity". Such bodies are refused (1119, HTTP 415) before they are read.
bool RefusesBodyEncoding(const std::string& contentEncoding);

}  // namespace vorrel::server
