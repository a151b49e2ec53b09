// vorrel-sim's scenario reader: any text is either a checked scenario or a ScenarioError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sim/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    sim::ParseScenario(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const sim::ScenarioError&) {
  }
  return 0;
}
