// The localisation table (CSV) as the language manager loads it, and the line-break expansion
// every text goes through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LanguageManager manager;
  std::string error;
  if (manager.LoadTable(text, &error)) {
    if (const Lang* first = manager.Find("Play")) LanguageManager::ExpandLineBreaks(first->English);
  }
  LanguageManager::ExpandLineBreaks(text);
  return 0;
}
