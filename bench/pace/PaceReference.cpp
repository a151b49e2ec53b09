// The machine's own frame pacing, for comparison with the game's frame log: a loop that does a
// fixed amount of arithmetic (about `WORK_MS` on a quiet core) and sleeps to the next 1/60 s, as
// the window's loop does, and counts the frame-to-frame gaps over 20 ms. Run beside the game
// (scripts/frame-record does), it tells the stalls of a busy or virtual machine from the game's.
//
//   bench_pace_reference SECONDS [WORK_MS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_pace_reference SECONDS [WORK_MS]\n");
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  const double seconds = std::atof(argv[1]);
  const double workMs = argc > 2 ? std::atof(argv[2]) : 6.0;
  // Calibrated once, so that a frame's work is a count of steps, not a length of time: a stall
  // then shows as a late frame, not as less work.
  volatile double sink = 0;
  long steps = 0;
  const auto calibrate = Clock::now();
  while (Clock::now() - calibrate < std::chrono::milliseconds(50))
    for (int i = 0; i < 1000; ++i, ++steps) sink = sink + i;
  const long perFrame = static_cast<long>(steps * workMs / 50);
  const auto start = Clock::now();
  auto next = start, previous = start;
  long frames = 0, over = 0;
  double worst = 0;
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    for (long i = 0; i < perFrame; ++i) sink = sink + static_cast<double>(i);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
    const auto now = Clock::now();
    const double gap = std::chrono::duration<double, std::milli>(now - previous).count();
    previous = now;
    if (now - start < std::chrono::seconds(1)) continue;
    ++frames;
    if (gap > 20) ++over;
    if (gap > worst) worst = gap;
    if (now > next + std::chrono::microseconds(16667)) next = now;  // behind: no racing to catch up
  }
  std::printf("reference loop (%.0f ms of work a frame): frames %ld, over 20 ms: %ld, max %.2f ms\n", workMs, frames,
              over, worst);
  return 0;
}
