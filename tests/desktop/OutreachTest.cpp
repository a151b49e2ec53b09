// The desktop's screen capture: the frame is drawn again and written as a PNG.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <cstring>
#include <string>

#include <unistd.h>

#include "desktop/DesktopOutreach.h"
#include "platform/ScreenCapture.h"

namespace fs = std::filesystem;

// Paints one flat colour through a software renderer on a 48x32 surface, captures it through the
// static ScreenCapture call while a DesktopOutreach is alive, then reads the file back to compare
// its size and one pixel.
TEST(DesktopOutreach, CaptureDrawsTheFrameAgainAndWritesItAsPng) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 48, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  int draws = 0;
  // The process id keeps test runs going on at once from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("vorrel-capture-" + std::to_string(::getpid()) + ".png");
  {
    desktop::DesktopOutreach outreach(renderer, [&] {
      ++draws;
      SDL_SetRenderDrawColor(renderer, 200, 40, 10, 255);
      SDL_RenderClear(renderer);
    });
    ASSERT_TRUE(engine::ScreenCapture::CaptureToPng(file));
    EXPECT_EQ(draws, 1);
  }
  SDL_Surface* read = IMG_Load(file.string().c_str());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->w, 48);
  EXPECT_EQ(read->h, 32);
  Uint8 r = 0, g = 0, b = 0;
  SDL_LockSurface(read);
  // Rows lie pitch bytes apart, padding included, so this is the pixel at x 7, y 5.
  const Uint8* p = static_cast<const Uint8*>(read->pixels) + 5 * read->pitch + 7 * read->format->BytesPerPixel;
  // Zeroed because a 3-byte pixel leaves one byte uncopied.
  Uint32 pixel = 0;
  std::memcpy(&pixel, p, read->format->BytesPerPixel);
  SDL_UnlockSurface(read);
  SDL_GetRGB(pixel, read->format, &r, &g, &b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 40);
  EXPECT_EQ(b, 10);
  SDL_FreeSurface(read);
  // Gone with the window: captures fail again.
  EXPECT_FALSE(engine::ScreenCapture::CaptureToPng(file));
  fs::remove(file);
  // The renderer draws into target, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
