#pragma once
// Runs a shell command line for the program tests: its stdout in `out`; the exit status, or -1
// when the program did not exit by itself (a crash, an abort).
#include <sys/wait.h>

#include <cstdio>
#include <string>

inline int RunCommand(const std::string& command, std::string& out) {
  out.clear();
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
