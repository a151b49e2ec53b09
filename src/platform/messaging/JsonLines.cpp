/*
 * Keeps each line in memory first, then appends it to the file, which is opened anew every time
 * until one write fails.
 */
#include "platform/messaging/JsonLines.h"

#include <fstream>

#include "platform/Log.h"

namespace engine {

void JsonLines::Append(const nlohmann::json& line) {
  m_Lines.push_back(line);
  if (m_File.empty() || m_Failed) return;
  std::ofstream out(m_File, std::ios::app | std::ios::binary);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed before the check, so that an error that shows only when the buffer is written out is
  // caught here.
  out.flush();
  if (!out) {
    m_Failed = true;
    Log::Write("analytics: cannot write " + m_File.string() + "; events are kept in memory only");
  }
}

}  // namespace engine
