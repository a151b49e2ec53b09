#pragma once
// Reading the members of a backend reply with their types and ranges checked: what is missing or
// does not fit reads as empty, and the caller decides what that means. Nothing here trusts the
// service's texts beyond their type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace reply_check {

using nlohmann::json;

std::optional<std::string> String(const json& body, const char* name);
std::optional<bool> Bool(const json& body, const char* name);
// An integer member within 32 bits.
std::optional<int> Int(const json& body, const char* name);
// An account id: 1 to 64 letters and digits.
std::optional<std::string> AccountId(const json& body, const char* name);
// The texts of a list member (other entries skipped).
std::vector<std::string> Strings(const json& body, const char* name);
// Decimal text of a 32-bit integer ("-12", " 7 " allowed); anything else reads 0.
int IntText(const std::string& text);
// `name` when it is a plain display name (1 to 25 characters, no control characters), else
// `fallback`.
std::string DisplayNameOr(const std::string& name, const std::string& fallback);

}  // namespace reply_check
