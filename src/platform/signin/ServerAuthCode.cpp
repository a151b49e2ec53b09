/*
 * Issues and checks short-lived signed codes, with the encoding, random and key-file helpers they
 * need. Issuing turns the account, expiry and nonce into JSON, encodes it and appends an HMAC of
 * the encoded text. Verifying splits at the dot, recomputes that HMAC with the same key, and reads
 * the JSON's fields only once the signature matches. Both sides must therefore hold the same key
 * bytes.
 */
#include "platform/signin/ServerAuthCode.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/codec/Codec.h"
#include "platform/store/Files.h"

namespace engine::signin {

std::string RandomBytes(size_t count) {
  std::string raw(count, '\0');
  // Anything but 1 is a failure; throwing keeps the zero-filled buffer from being used as an id or
  // nonce.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes available");
  return raw;
}

std::string HexText(const std::string& bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  // Taking each byte as unsigned keeps the index in 0 to 15: 0xAF gives 10 and 15, so "af". A
  // negative char would index before the table.
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string Base64UrlEncode(const std::string& bytes) {
  std::string text = codec::Base64Encode(codec::ToBytes(bytes));
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  return text;
}

std::optional<std::string> Base64UrlDecode(const std::string& text) {
  std::string standard = text;
  for (char& c : standard) {
    // The standard alphabet's own characters and padding are refused, so only the unpadded URL
    // form gets through.
    if (c == '-') c = '+';
    else if (c == '_') c = '/';
    else if (c == '+' || c == '/' || c == '=') return std::nullopt;
  }
  // Four characters carry three bytes, so a remainder of 2 or 3 can be padded, but a single
  // leftover character holds just 6 bits, less than a byte.
  if (standard.size() % 4 == 1) return std::nullopt;
  while (standard.size() % 4 != 0) standard += '=';
  auto bytes = codec::Base64Decode(standard);
  if (!bytes) return std::nullopt;
  return codec::ToString(*bytes);
}

std::string HmacSha256(const std::string& key, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &length);
  return std::string(reinterpret_cast<char*>(out), length);
}

std::string IssueServerAuthCode(const std::string& key, const PlatformAccount& account, int64_t now,
                                int64_t lifetimeSeconds) {
  // A longer lifetime would be refused by VerifyServerAuthCode, so it is cut to the maximum here.
  if (lifetimeSeconds > kMaxCodeLifetimeSeconds) lifetimeSeconds = kMaxCodeLifetimeSeconds;
  nlohmann::json payload = {
      {"id", account.id}, {"name", account.name}, {"exp", now + lifetimeSeconds}, {"nonce", HexText(RandomBytes(16))}};
  std::string body = Base64UrlEncode(payload.dump());
  // The signature covers the encoded body, not the JSON, so the checker needs no identical JSON
  // formatting to recompute it.
  return body + "." + Base64UrlEncode(HmacSha256(key, body));
}

AuthCodeCheck VerifyServerAuthCode(const std::string& key, const std::string& code, int64_t now,
                                   AuthCodeClaims* claims) {
  // The size is capped before any decoding or hashing, which bounds the work spent on a code.
  if (code.size() > 4096) return AuthCodeCheck::Malformed;
  size_t dot = code.find('.');
  if (dot == std::string::npos || code.find('.', dot + 1) != std::string::npos)
    return AuthCodeCheck::Malformed;
  std::string body = code.substr(0, dot);
  auto signature = Base64UrlDecode(code.substr(dot + 1));
  auto payloadText = Base64UrlDecode(body);
  if (!signature || !payloadText) return AuthCodeCheck::Malformed;
  std::string expected = HmacSha256(key, body);
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must be compared
  // first.
  if (signature->size() != expected.size() ||
      CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
    return AuthCodeCheck::BadSignature;
  nlohmann::json payload = nlohmann::json::parse(*payloadText, nullptr, false);
  if (!payload.is_object() || !payload.contains("id") || !payload["id"].is_string() ||
      !payload.contains("name") || !payload["name"].is_string() || !payload.contains("exp") ||
      !payload["exp"].is_number_integer() || !payload.contains("nonce") || !payload["nonce"].is_string())
    return AuthCodeCheck::Malformed;
  int64_t expiresAt = payload["exp"].get<int64_t>();
  // With now = 1000, an expiry of 1001 to 1300 passes; 1000 has already expired, and 1301 claims
  // more than the 300 seconds allowed. Both give Expired.
  if (expiresAt <= now || expiresAt - now > kMaxCodeLifetimeSeconds) return AuthCodeCheck::Expired;
  // The claims are filled only for a valid code and stay untouched on every other result; null
  // skips them.
  if (claims) {
    claims->account = {payload["id"].get<std::string>(), payload["name"].get<std::string>()};
    claims->expiresAt = expiresAt;
    claims->nonce = payload["nonce"].get<std::string>();
  }
  return AuthCodeCheck::Valid;
}

std::string ReadKeyFile(const std::string& path) {
  std::string error;
  std::optional<std::string> text = files::ReadText(path, kMaxKeyFileBytes, &error);
  if (!text) {
    Log::Write("Cannot read the key file " + path + ": " + error);
    return "";
  }
  // Trailing line ends and spaces would become part of the HMAC key and make signatures differ
  // from those of a holder without them. Leading spaces are kept.
  std::string key = std::move(*text);
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' ')) key.pop_back();
  return key;
}

}  // namespace engine::signin
