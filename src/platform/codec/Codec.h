#pragma once
// Standard codecs: AES-128-CBC with PKCS7 padding, Base64 (RFC 4648, with padding), and a strict
// CSV reader. Failures come back as empty optionals, never as exceptions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::codec {

using Bytes = std::vector<uint8_t>;

// key and iv are 16 bytes each.
Bytes Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
// Empty when the key or iv has the wrong size, the length is not a multiple of 16 or the
// padding is wrong.
std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

std::string Base64Encode(const Bytes& data);
// Empty on any character outside the alphabet, a wrong length or misplaced padding.
std::optional<Bytes> Base64Decode(const std::string& text);

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A CSV text (UTF-8, optional BOM, header row first) as rows of fields keyed by the header.
// Quoted fields may hold commas, doubled quotes and line breaks. A row with fewer (or more)
// fields than the header fails the whole read, with the reason in `error`.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  // The field of `row` under column `name`, or nullptr.
  const std::string* Field(size_t row, const std::string& name) const;
};
std::optional<CsvTable> ReadCsv(const std::string& text, std::string* error = nullptr);

}  // namespace engine::codec
