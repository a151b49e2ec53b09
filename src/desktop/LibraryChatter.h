#pragma once
// Sound and display libraries write their own diagnostics straight to stderr (ALSA's "cannot
// find card", "XDG_RUNTIME_DIR is invalid or not set") while SDL probes them; on a machine
// without a sound card or a session they look like failures of the game. While one of these
// lives, stderr goes to a temporary file; at the end the libraries' lines go to the log as
// details (shown with VORREL_VERBOSE set) and any other line goes on to stderr as written.
#include <cstdio>
#include <string>

namespace desktop {

class LibraryChatter {
 public:
  LibraryChatter();
  ~LibraryChatter();
  LibraryChatter(const LibraryChatter&) = delete;
  LibraryChatter& operator=(const LibraryChatter&) = delete;

  // True for a line a library wrote on its own (not the game's).
  static bool IsLibraryLine(const std::string& line);
  // How many library lines were held back so far (after the end: in all).
  int held() const { return m_Held; }
  // Ends the capture early (the destructor does it otherwise).
  void End();

 private:
  std::FILE* m_File = nullptr;
  int m_Saved = -1;
  int m_Held = 0;
};

}  // namespace desktop
