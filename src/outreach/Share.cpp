/*
 * Fills a ShareContent and opens the share sheet with it, either at once for plain text or from a
 * coroutine that first captures the screen.
 */
#include "outreach/Share.h"

#include "outreach/AppLinks.h"
#include "platform/Log.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/store/Paths.h"

Share::~Share() = default;

void Share::ShareText() {
  engine::ShareContent content;
  content.subject = kSubject;
  content.text = std::string(kText) + "\n" + AppLinks::ShareLink();
  engine::ShareSheet::Open(content);
}

void Share::ShareImg(const std::string& message) {
  // The coroutine reads this member only after the frame has ended, so a second call in the same
  // frame replaces the message for both shares.
  shareMessage = message;
  StartCoroutine(TakeScreenshotAndShare());
}

std::filesystem::path Share::ImagePath() { return engine::paths::CacheDir() / kImageName; }

engine::Routine Share::TakeScreenshotAndShare() {
  // The picture must show the finished frame, not one drawn halfway.
  co_await engine::EndOfFrame();
  const std::filesystem::path file = ImagePath();
  if (!engine::ScreenCapture::CaptureToPng(file)) co_return;
  engine::ShareContent content;
  content.subject = kSubject;
  content.text = shareMessage;
  content.link = AppLinks::ShareLink();
  content.file = file;
  engine::ShareSheet::Open(content);
}
