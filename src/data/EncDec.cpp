/*
 * Encrypts text and integers for the preference store and decrypts them again. Setters turn the
 * value into text, pass it through Encrypt and store the result; getters take the reverse path
 * through Decrypt, which turns a failure of TryDecrypt into empty text. The stored values are
 * reached through the live scene's preferences.
 */
#include "data/EncDec.h"


#include "data/Extentions.h"
#include "platform/Scene.h"
#include "platform/codec/Codec.h"
#include "platform/store/PreferenceStore.h"

#ifndef VORREL_ENC_KEY
#error "VORREL_ENC_KEY must be set by the build (CMake cache variable ENC_KEY)"
#endif

namespace {

namespace codec = engine::codec;

// Set once, when the class is first used.
const codec::Bytes& KeyBytes() {
  static const codec::Bytes key = [] {
    static constexpr char kEncKey[] = VORREL_ENC_KEY;
    codec::Bytes bytes(16, 0);
    // The bound leaves out the literal's closing zero; a key of 20 characters is cut to 16, one of
    // 10 leaves six zero bytes.
    for (size_t i = 0; i < sizeof(kEncKey) - 1 && i < bytes.size(); ++i)
      bytes[i] = static_cast<uint8_t>(kEncKey[i]);
    return bytes;
  }();
  return key;
}

engine::PreferenceStore& Prefs() { return engine::Scene::Live("EncDec").prefs(); }

}  // namespace

std::string EncDec::Encrypt(const std::string& textToEncrypt) {
  if (textToEncrypt.empty()) return "";
  const auto& key = KeyBytes();
  return codec::Base64Encode(codec::Aes128CbcEncrypt(key, key, codec::ToBytes(textToEncrypt)));
}

std::optional<std::string> EncDec::TryDecrypt(const std::string& textToDecrypt) {
  // Empty input counts as a valid empty value, not as a failure.
  if (textToDecrypt.empty()) return std::string();
  const auto cipher = codec::Base64Decode(textToDecrypt);
  if (!cipher) return std::nullopt;
  const auto& key = KeyBytes();
  const auto plain = codec::Aes128CbcDecrypt(key, key, *cipher);
  if (!plain) return std::nullopt;
  return codec::ToString(*plain);
}

std::string EncDec::Decrypt(const std::string& textToDecrypt) {
  return TryDecrypt(textToDecrypt).value_or("");
}

int EncDec::GetInt(const std::string& key, int defaultValue) {
  const std::string stored = Prefs().GetString(key, "");
  // Checked before decrypting: an absent key would otherwise decrypt to "" and parse to 0, losing
  // the default.
  if (stored.empty()) return defaultValue;
  return Extentions::TryParseInt(Decrypt(stored));
}

void EncDec::SetInt(const std::string& key, int iNum) {
  Prefs().SetString(key, Encrypt(std::to_string(iNum)));
}

std::string EncDec::GetString(const std::string& key) { return Decrypt(Prefs().GetString(key, "")); }

void EncDec::SetString(const std::string& key, const std::string& value) {
  Prefs().SetString(key, Encrypt(value));
}
