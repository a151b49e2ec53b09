#pragma once
// JSON text of plain records. Writing never throws: bytes that are not UTF-8 become U+FFFD,
// and reading reports a failure as an empty optional.
//
// A record gives nlohmann its fields, usually with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, coin, bestScore)
// so that a text written before a field existed reads with that field's default.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Utf8.h"  // IsValidUtf8, for the records' texts

namespace engine::codec {

// One line, no spaces: the form stored for records.
std::string DumpCompact(const nlohmann::json& value);
// Two-space indents, for files a person reads.
std::string DumpPretty(const nlohmann::json& value);
// Empty on a syntax error, with the parser's message in `error`.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

// A record as one line of JSON.
template <typename T>
std::string RecordToJson(const T& record) {
  return DumpCompact(nlohmann::json(record));
}

// A record from JSON text. Empty, with the reason in `error`, on a syntax error or a field of
// the wrong kind (a text where a number belongs); never an exception.
template <typename T>
std::optional<T> RecordFromJson(std::string_view text, std::string* error = nullptr) {
  std::optional<nlohmann::json> value = ParseJson(text, error);
  if (!value) return std::nullopt;
  try {
    return value->get<T>();
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine::codec
