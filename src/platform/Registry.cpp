#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "platform/Log.h"

namespace engine {

// Shown even when the log is quiet: the program stops here.
void Registry::Fault(const std::string& what) {
  Log::Write("Registry: " + what);
  std::fprintf(stderr, "Registry: %s\n", what.c_str());
  std::abort();
}

std::string Registry::Demangle(const char* name) {
#if defined(__GNUG__)
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  if (status == 0 && readable) return readable.get();
#endif
  return name;
}

}  // namespace engine
