/*
 * Forwards a capture request to the one installed capturer and logs why a picture was not made.
 */
#include "platform/ScreenCapture.h"

#include <utility>

#include "platform/Log.h"

namespace engine {
namespace {

ScreenCapture::Capturer& Current() {
  // A function-local static is built on first use, so installing a capturer during static
  // initialisation works too.
  static ScreenCapture::Capturer capturer;
  return capturer;
}

}  // namespace

bool ScreenCapture::CaptureToPng(const std::filesystem::path& file) {
  if (!Current()) {
    Log::Write("ScreenCapture: nothing draws the screen here, no picture of it");
    return false;
  }
  if (!Current()(file)) {
    Log::Write("ScreenCapture: the screen could not be written to " + file.string());
    return false;
  }
  return true;
}

void ScreenCapture::SetCapturer(Capturer capturer) { Current() = std::move(capturer); }

}  // namespace engine
