/*
 * Both writers share one dump call, and the reader turns the parser's exceptions into an empty
 * optional.
 */
#include "platform/codec/Json.h"

namespace engine::codec {
namespace {
std::string Dump(const nlohmann::json& value, int indent) {
  // The false leaves non-ASCII characters unescaped; the replace handler keeps invalid UTF-8 from
  // throwing.
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// An indent of -1 selects nlohmann's single-line form.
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

}  // namespace engine::codec
