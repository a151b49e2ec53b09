#include "desktop/DesktopOutreach.h"

#include <string>
#include <utility>

#include "desktop/DesktopNotice.h"
#include "desktop/Offscreen.h"
#include "platform/Log.h"
#include "platform/OpenLink.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"

namespace desktop {
namespace {

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Write("open link: " + std::string(SDL_GetError()));
}

// A desktop has no share sheet: what would be shared goes to the clipboard, for the player to
// paste wherever they like; an attached picture is named in it.
void ShareToClipboard(const engine::ShareContent& content) {
  std::string text = content.text;
  if (!content.link.empty()) text += "\n" + content.link;
  if (!content.file.empty()) text += "\n" + content.file.string();
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Write("share: " + std::string(SDL_GetError()));
    return;
  }
  engine::Log::Write("share: \"" + content.subject + "\" is on the clipboard");
}

}  // namespace

DesktopOutreach::DesktopOutreach(SDL_Renderer* renderer, std::function<void()> drawScene)
    : m_Renderer(renderer), m_DrawScene(std::move(drawScene)) {
  engine::OpenLink::SetHandler(OpenUrl);
  engine::ShareSheet::SetHandler(ShareToClipboard);
  engine::ScreenCapture::SetCapturer([this](const std::filesystem::path& file) { return Capture(file); });
  InstallDesktopNotices();
}

DesktopOutreach::~DesktopOutreach() {
  engine::OpenLink::SetHandler(nullptr);
  engine::ShareSheet::SetHandler(nullptr);
  engine::ScreenCapture::SetCapturer(nullptr);
  UninstallDesktopNotices();
}

bool DesktopOutreach::Capture(const std::filesystem::path& file) {
  // After a present the back buffer's content is undefined, so the frame is drawn again.
  if (m_DrawScene) m_DrawScene();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(m_Renderer, &w, &h) != 0) return false;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!picture) return false;
  bool written = false;
  if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0) {
    written = SavePng(picture, file.string());
  } else {
    engine::Log::Write("screen capture: " + std::string(SDL_GetError()));
  }
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace desktop
