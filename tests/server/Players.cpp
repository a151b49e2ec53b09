/*
 * Runs the server binary through the shell to its end and gives back the exit status, with both
 * output streams gathered in one text.
 */
#include "server/Players.h"

#include <sys/wait.h>

#include <cstdio>

namespace servertest {

int RunServerCommand(const std::vector<std::string>& args, std::string* out) {
  std::string command = "'" + ServerBinary() + "'";
  for (const auto& a : args) command += " '" + a + "'";  // test-made arguments without quotes
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  std::string text;
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  int status = pclose(pipe);
  if (out) *out = text;
  // Any end but a normal exit gives -1, like a failed popen.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace servertest
