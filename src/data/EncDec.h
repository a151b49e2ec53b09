#pragma once
// The cipher of the preference store: AES-128-CBC with PKCS7 padding, stored as Base64.
//
// The 16 key bytes are the UTF-8 bytes of ENC_KEY, zero-padded (or cut) to 16; the same bytes
// are the initialisation vector, so equal plain texts give equal cipher texts. ENC_KEY is the
// build setting VORREL_ENC_KEY (CMake cache variable ENC_KEY) and must never change for an
// installed game: everything stored with it becomes unreadable otherwise.
#include <optional>
#include <string>

class EncDec {
 public:
  // The empty text for empty input.
  static std::string Encrypt(const std::string& textToEncrypt);
  // The empty text for empty input, and also for text that is not Base64 or does not decrypt
  // with valid padding; TryDecrypt tells the two apart.
  static std::string Decrypt(const std::string& textToDecrypt);
  // Empty optional when the text is not Base64 or does not decrypt; "" for empty input.
  static std::optional<std::string> TryDecrypt(const std::string& textToDecrypt);

  // Encrypted integer preferences. GetInt gives `defaultValue` when the key is absent or holds
  // the empty text, and 0 when its text does not decrypt to a decimal 32-bit integer.
  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int iNum);

  // Encrypted text preferences (the push message, the guest id): "" when absent.
  static std::string GetString(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
};
