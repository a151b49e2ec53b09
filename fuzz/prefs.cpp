// The preference file as the store reads it at start-up: any bytes either give values or are
// refused, and the values written back read back the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/store/FilePreferenceStore.h"

using engine::FilePreferenceStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, FilePreferenceStore::Value> values;
  std::string dropped, error;
  if (!FilePreferenceStore::Parse(text, values, dropped, &error)) return 0;
  std::map<std::string, FilePreferenceStore::Value> again;
  std::string droppedAgain;
  // Keys and texts that are not UTF-8 are written with U+FFFD, so only the well-formed compare.
  const std::string written = FilePreferenceStore::Format(values);
  if (!FilePreferenceStore::Parse(written, again, droppedAgain) || !droppedAgain.empty()) __builtin_trap();
  if (FilePreferenceStore::Format(again) != written) __builtin_trap();
  return 0;
}
