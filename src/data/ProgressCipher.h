#pragma once
// The cipher of the stored progress: the preference store's own (AES-128-CBC, PKCS7, Base64,
// key and initialisation vector from the build's cipher key), so that the snapshot is exactly as
// unreadable to the player as the other records.
#include <optional>
#include <string>

class ProgressCipher {
 public:
  // The empty text for empty input.
  static std::string Encrypt(const std::string& plain);
  // "" for empty input; empty when the text is not Base64 or does not decrypt.
  static std::optional<std::string> TryDecrypt(const std::string& cipher);
};
