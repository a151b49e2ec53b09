#pragma once
// The engine's log. The game writes only a handful of lines; tests read them back. Write, Clear
// and Contains may be called from any thread; Lines is for the main thread once no other writes.
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  // Writes one line (to stderr too, unless quiet).
  static void Write(const std::string& line);
  // A line about an expected state rather than a fault (a stand-in service that is off on
  // purpose, an optional device that is missing): kept like any line, shown on stderr only when
  // VORREL_VERBOSE is set, so the player's terminal carries what needs a look.
  static void Detail(const std::string& line);
  static const std::vector<std::string>& Lines();
  static void Clear();
  // True when some line contains `part`.
  static bool Contains(const std::string& part);
  static void SetQuiet(bool quiet);
};

}  // namespace engine
