#pragma once
// A 32-bit integer held so that it cannot be found or changed in memory from outside the game.
//
// Guard: the value is never held in the clear. It is kept XORed with a mask drawn once per run
// from the system's entropy source, beside a checksum of the value under a second per-run mask.
// A memory scanner that searches for the shown coin count finds nothing, and a value poked into
// the masked field (or into the checksum) no longer matches its checksum: GetInt then logs the
// tampering once and reads 0. It does not protect against a debugger that reads the masks.
//
// Stored form (inside the encrypted player records, where it sits as a nested JSON object):
// {"data":D,"check":C}. D is the value XORed with a fixed mask and C its checksum; both are
// independent of the run, so a record written in one run reads back in the next. A stored pair
// whose checksum does not match is refused as a whole (the record is then not loaded).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Y2DataEncrypt {
 public:
  Y2DataEncrypt() : Y2DataEncrypt(0) {}
  explicit Y2DataEncrypt(int32_t value) { SetInt(value); }

  void SetInt(int32_t iData);
  int32_t GetInt() const;
  // 32-bit wrap-around arithmetic.
  void AddInt(int32_t iAddData);
  // Plain decimal text, for the counters on screen.
  std::string ToString() const;

  // The stored pair (see above). FromStored is empty when they do not match.
  int64_t StoredData() const;
  int64_t StoredCheck() const;
  static std::optional<Y2DataEncrypt> FromStored(int64_t data, int64_t check);

 private:
  uint32_t m_Masked = 0;
  uint32_t m_Check = 0;
  mutable bool m_Reported = false;
};

// Thrown by from_json for a stored pair that does not match. It is a JSON exception, so every
// reader that refuses a malformed record (engine::codec::RecordFromJson included) refuses this
// one the same way.
class Y2DataEncryptMismatch : public nlohmann::json::exception {
 public:
  Y2DataEncryptMismatch() : nlohmann::json::exception(0, "guarded value does not match its check") {}
};

// JSON of a holder: {"data":D,"check":C}. Works with nlohmann::json and nlohmann::ordered_json.
template <class Json>
void to_json(Json& j, const Y2DataEncrypt& v) {
  j = Json::object();
  j["data"] = v.StoredData();
  j["check"] = v.StoredCheck();
}
// Each member must be a whole JSON number: a fraction or a number beyond 64 bits is refused as a
// mismatch rather than converted (converting it is undefined).
template <class Json>
int64_t StoredMember(const Json& j, const char* name) {
  const Json& member = j.at(name);
  if (!member.is_number_integer()) throw Y2DataEncryptMismatch();
  if (member.is_number_unsigned() && member.template get<uint64_t>() > UINT32_MAX) return -1;
  return member.template get<int64_t>();
}
template <class Json>
void from_json(const Json& j, Y2DataEncrypt& v) {
  const auto stored = Y2DataEncrypt::FromStored(StoredMember(j, "data"), StoredMember(j, "check"));
  if (!stored) throw Y2DataEncryptMismatch();
  v = *stored;
}
