#pragma once
// Server authorisation codes of the platform's sign-in, as this game's own stand-in issues them.
// A device holds a platform account (id and name) and a key it shares with the game backend;
// each code names the account, carries its expiry and a random nonce, and is signed with
// HMAC-SHA256 under that key. The backend accepts a code once, before it expires.
//
// Text form: base64url(payload) "." base64url(signature), payload = JSON {"id","name","exp","nonce"}.
#include <cstdint>
#include <optional>
#include <string>

namespace engine::signin {

struct PlatformAccount {
  std::string id;    // the platform's account id
  std::string name;  // the local user's name
};

// What a valid code says.
struct AuthCodeClaims {
  PlatformAccount account;
  int64_t expiresAt = 0;  // Unix seconds
  std::string nonce;      // unique per code (hex)
};

// Longest lifetime a code may claim; the backend refuses codes that claim more.
constexpr int64_t kMaxCodeLifetimeSeconds = 300;

// A new code for `account`, valid from `now` for `lifetimeSeconds` (at most the maximum).
std::string IssueServerAuthCode(const std::string& key, const PlatformAccount& account, int64_t now,
                                int64_t lifetimeSeconds = kMaxCodeLifetimeSeconds);

enum class AuthCodeCheck { Valid, Malformed, BadSignature, Expired };

// Checks form, signature (in constant time) and expiry against `now`. Reuse is the backend's to
// check, by the nonce.
AuthCodeCheck VerifyServerAuthCode(const std::string& key, const std::string& code, int64_t now,
                                   AuthCodeClaims* claims);

// Base64url without padding (RFC 4648 section 5).
std::string Base64UrlEncode(const std::string& bytes);
std::optional<std::string> Base64UrlDecode(const std::string& text);
// `count` random bytes from OpenSSL's generator (throws std::runtime_error when it has none).
std::string RandomBytes(size_t count);
// Bytes as hexadecimal text, two digits a byte.
std::string HexText(const std::string& bytes, bool upperCase = false);
// HMAC-SHA256 of `data` under `key`, 32 raw bytes.
std::string HmacSha256(const std::string& key, const std::string& data);
// The shared key kept in a file: its text without the line end an editor adds; "" when the file
// cannot be read or is larger than kMaxKeyFileBytes (a key is a line of text: logged, refused).
constexpr size_t kMaxKeyFileBytes = 4096;
std::string ReadKeyFile(const std::string& path);

}  // namespace engine::signin
