/*
 * Encrypts and decrypts the saved progress text, forwarding to EncDec when its header is found at
 * build time and otherwise doing the AES and Base64 steps here.
 */
#include "data/ProgressCipher.h"

#if __has_include("data/EncDec.h")
#include "data/EncDec.h"

std::string ProgressCipher::Encrypt(const std::string& plain) { return EncDec::Encrypt(plain); }
std::optional<std::string> ProgressCipher::TryDecrypt(const std::string& cipher) {
  return EncDec::TryDecrypt(cipher);
}

#else
// Until the player data's cipher is part of the build: the same cipher, made here.
#include "platform/codec/Codec.h"

namespace {

// Fits the key to the 16 bytes AES-128 takes: a longer one is cut, a shorter one filled up with
// zeros. Both directions must use this same result.
engine::codec::Bytes KeyBytes() {
  const std::string key = VORREL_ENC_KEY;
  engine::codec::Bytes bytes(16, 0);
  for (size_t i = 0; i < key.size() && i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(key[i]);
  return bytes;
}

}  // namespace

std::string ProgressCipher::Encrypt(const std::string& plain) {
  if (plain.empty()) return "";
  const auto key = KeyBytes();
  return engine::codec::Base64Encode(engine::codec::Aes128CbcEncrypt(key, key, engine::codec::ToBytes(plain)));
}

std::optional<std::string> ProgressCipher::TryDecrypt(const std::string& cipher) {
  // Mirrors Encrypt, which returns empty text without running the cipher.
  if (cipher.empty()) return std::string();
  const auto bytes = engine::codec::Base64Decode(cipher);
  if (!bytes) return std::nullopt;
  const auto key = KeyBytes();
  const auto plain = engine::codec::Aes128CbcDecrypt(key, key, *bytes);
  if (!plain) return std::nullopt;
  return engine::codec::ToString(*plain);
}

#endif
