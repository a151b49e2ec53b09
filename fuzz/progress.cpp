// The stored unfinished game as the start-up reads it (Base64 -> AES -> JSON -> snapshot -> board
// check): the first byte says whether the rest is the stored text itself or a clear JSON text
// that is encrypted first. A snapshot that is accepted writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/EncDec.h"
#include "data/GameProgressManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) text = EncDec::Encrypt(text);
  std::string why;
  const auto snapshot = GameProgressManager::ReadStored(text, 5, 8, &why);
  if (!snapshot) return 0;
  const std::string json = snapshot->ToJson();
  const auto again = GameProgressData::FromJson(json);
  if (!again || again->ToJson() != json || !again->FitsBoard(5, 8)) __builtin_trap();
  return 0;
}
