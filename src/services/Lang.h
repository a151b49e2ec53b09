#pragma once
// One row of the localisation table.
#include <string>

struct Lang {
  std::string key;  // compared exactly, case-sensitive
  std::string English;
  std::string Korean;
};
