#pragma once
// Reading and writing the player records' JSON: compact, members in field order, members that are
// missing keep the record's defaults, members of the wrong type fail the whole read.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace record_json {

using Json = nlohmann::ordered_json;

// Compact text; invalid UTF-8 in a text member (a name from the backend) is replaced, not thrown.
inline std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Parses `text` and checks that it is an object; throws std::exception on any fault.
inline Json ParseObject(const std::string& text) {
  Json j = Json::parse(text);
  if (!j.is_object()) throw std::invalid_argument("not a JSON object");
  return j;
}

inline int ToInt(const Json& v, const char* name) {
  if (!v.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not an integer");
  const auto n = v.get<int64_t>();
  if (v.is_number_unsigned() && v.get<uint64_t>() > INT32_MAX) throw std::invalid_argument(std::string(name) + " is out of range");
  if (n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument(std::string(name) + " is out of range");
  return static_cast<int>(n);
}

inline void ReadInt(const Json& j, const char* name, int& out) {
  if (auto it = j.find(name); it != j.end()) out = ToInt(*it, name);
}

inline void ReadText(const Json& j, const char* name, std::string& out) {
  if (auto it = j.find(name); it != j.end()) {
    if (!it->is_string()) throw std::invalid_argument(std::string(name) + " is not a text");
    out = it->get<std::string>();
  }
}

template <class T>
void ReadObject(const Json& j, const char* name, T& out) {
  if (auto it = j.find(name); it != j.end()) {
    if (!it->is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
    out = it->template get<T>();
  }
}

}  // namespace record_json
