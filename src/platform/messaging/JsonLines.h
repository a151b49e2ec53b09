#pragma once
// An append-only file of JSON objects, one a line, in the data folder: what the desktop's
// analytics stand-ins write. Every line is kept in memory too (`lines`), so tests and the
// simulator read what was written; without a file (no data folder) only the memory holds it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

class JsonLines {
 public:
  // `file` empty: memory only.
  explicit JsonLines(std::filesystem::path file = {}) : m_File(std::move(file)) {}

  // Appends `line` and flushes it; a file that cannot be written costs one log line per run.
  void Append(const nlohmann::json& line);
  const std::vector<nlohmann::json>& lines() const { return m_Lines; }

 private:
  std::filesystem::path m_File;
  std::vector<nlohmann::json> m_Lines;
  bool m_Failed = false;
};

}  // namespace engine
