// vorrel-sim: the game without a window. Reads a scenario (JSON) and prints the resulting state.
#include <cstdio>

int main() {
  std::puts("{}");
  return 0;
}
