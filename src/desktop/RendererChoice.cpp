/*
 * Chooses the window's renderer in steps, cheapest first: a remembered finding, then signs from
 * the environment and the X server, and last a real GL renderer that is made and asked who draws.
 * A negative answer at any step leads to the same software renderer at the end of
 * CreateWindowRenderer. Only the last step writes the remembered file, because only it has loaded
 * a driver.
 */
#include "desktop/RendererChoice.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/Log.h"

namespace desktop {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool HasExtension(Display* display, const char* name) {
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(display, name, &opcode, &event, &error) != 0;
}
#endif

}  // namespace

bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Six characters are compared, so "opengles2" passes as well as "opengl"; other backends have no
  // GL string to ask for.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast"));
}

bool DisplayHasNoGpu(SDL_Window* window) {
  // Unset, empty and "0" all count as not asking for software drawing.
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0)
    return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo wm;
  // SDL reads this version to know the layout of the struct, so it must be set before the call.
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return false;
  Display* display = wm.info.x11.display;
  // Mesa's hardware drivers reach the GPU through DRI3 or DRI2; NVIDIA's driver through NV-GLX.
  return !HasExtension(display, "DRI3") && !HasExtension(display, "DRI2") && !HasExtension(display, "NV-GLX");
#else
  (void)window;
  return false;
#endif
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const std::filesystem::path& remembered) {
  std::error_code ec;
  SDL_Renderer* renderer = nullptr;
  if (std::filesystem::exists(remembered, ec)) {
    // found by an earlier launch
  } else if (DisplayHasNoGpu(window)) {
    engine::Log::Write("renderer: this display has no GPU to draw with; SDL's software renderer draws the window");
  } else {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && RasterisesOnTheCpu(renderer)) {
      engine::Log::Write("renderer: the GL driver draws on the CPU; SDL's software renderer is faster here");
      // SDL allows one renderer per window, so this one must go before the software renderer is
      // made.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      std::ofstream(remembered) << "software\n";
    }
    if (renderer) return renderer;
  }
  // The window's own pixels go straight to the display, not through a GL driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace desktop
