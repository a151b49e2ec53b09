#pragma once
// Capturing the drawn screen. Only a front end that draws can do it, so it installs the
// capturer; headless runs have none and every capture fails.
#include <filesystem>
#include <functional>

namespace engine {

class ScreenCapture {
 public:
  // Writes the frame drawn last, full screen size, 24-bit RGB, as a PNG file at `file`,
  // replacing an earlier file. True when the file was written.
  using Capturer = std::function<bool(const std::filesystem::path& file)>;

  // False (with a log line) when no capturer is installed or it failed.
  static bool CaptureToPng(const std::filesystem::path& file);
  // nullptr: captures fail.
  static void SetCapturer(Capturer capturer);
};

}  // namespace engine
