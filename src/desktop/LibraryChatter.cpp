/*
 * Points file descriptor 2 at a temporary file on construction, so writes that bypass the stream
 * object are caught too, and End puts the old descriptor back before replaying the text. A null
 * m_File means nothing is captured, which makes a second End, or one after a failed start, do
 * nothing.
 */
#include "desktop/LibraryChatter.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/Log.h"

namespace desktop {

LibraryChatter::LibraryChatter() {
  if (const char* v = std::getenv("VORREL_VERBOSE"); v && *v && std::string(v) != "0") return;
  // Text still buffered here would otherwise end up in the capture.
  std::fflush(stderr);
  m_File = std::tmpfile();
  if (!m_File) return;
  m_Saved = dup(STDERR_FILENO);
  if (m_Saved < 0 || dup2(fileno(m_File), STDERR_FILENO) < 0) {
    if (m_Saved >= 0) close(m_Saved);
    m_Saved = -1;
    std::fclose(m_File);
    m_File = nullptr;
  }
}

LibraryChatter::~LibraryChatter() { End(); }

bool LibraryChatter::IsLibraryLine(const std::string& line) {
  return line.rfind("ALSA lib ", 0) == 0 || line.find("XDG_RUNTIME_DIR") != std::string::npos ||
         line.rfind("Home directory not accessible", 0) == 0 || line.rfind("jack server", 0) == 0 ||
         line.rfind("Cannot connect to server", 0) == 0;
}

void LibraryChatter::End() {
  if (!m_File) return;
  std::fflush(stderr);
  dup2(m_Saved, STDERR_FILENO);
  close(m_Saved);
  m_Saved = -1;
  std::rewind(m_File);
  char buffer[1024];
  std::string line;
  // A line over 1023 characters arrives in pieces, which gather in line until the newline comes.
  while (std::fgets(buffer, sizeof buffer, m_File)) {
    line += buffer;
    if (line.empty() || line.back() != '\n') continue;
    line.pop_back();
    if (IsLibraryLine(line)) {
      engine::Log::Detail(line);
      ++m_Held;
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    line.clear();
  }
  if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
  std::fclose(m_File);
  m_File = nullptr;
}

}  // namespace desktop
