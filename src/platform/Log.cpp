#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {
std::vector<std::string>& Storage() {
  static std::vector<std::string> lines;
  return lines;
}
bool g_quiet = false;
// Write also comes from the preference store's writer thread (a failed background write).
std::mutex g_mutex;
// Keeps memory bounded in long runs (autoplay) while tests still see recent lines.
constexpr size_t kMaxLines = 4096;

void Keep(const std::string& line, bool show) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  auto& lines = Storage();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.push_back(line);
  if (show && !g_quiet) std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

void Log::Write(const std::string& line) { Keep(line, true); }
void Log::Detail(const std::string& line) {
  static const bool verbose = [] {
    const char* v = std::getenv("VORREL_VERBOSE");
    return v && *v && std::string(v) != "0";
  }();
  Keep(line, verbose);
}
const std::vector<std::string>& Log::Lines() { return Storage(); }
void Log::Clear() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  Storage().clear();
}
bool Log::Contains(const std::string& part) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  for (const auto& l : Storage())
    if (l.find(part) != std::string::npos) return true;
  return false;
}
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
