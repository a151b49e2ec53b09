#pragma once
// Which SDL renderer draws the window. A GL driver that rasterises on the CPU (llvmpipe,
// softpipe: virtual displays, machines without a GPU) draws these 2D frames slower than SDL's
// own software renderer, and on every core at once, so there the software renderer is used.
// Loading a GL driver only to find that out costs about 100 ms of a launch, so it is avoided
// where the display itself shows that no GPU can draw for it, and remembered once found.
#include <SDL.h>

#include <filesystem>

namespace desktop {

// The window's renderer: the GL one with vsync where a GPU draws, else the software one (which
// draws straight to the window). `remembered` is the file that keeps a finding of "the CPU
// draws" between launches (deleting it probes the driver again). Null with SDL's error when
// neither can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const std::filesystem::path& remembered);

// The GL renderer's driver rasterises on the CPU (its GL_RENDERER names llvmpipe, softpipe or
// swrast).
bool RasterisesOnTheCpu(SDL_Renderer* renderer);

// The window's display offers no path by which a GPU could draw a GL context for it: an X
// server without DRI2, DRI3 or NVIDIA's GLX (Xvfb, most remote displays), or Mesa told to draw
// in software (LIBGL_ALWAYS_SOFTWARE). False wherever that cannot be told (other displays).
bool DisplayHasNoGpu(SDL_Window* window);

}  // namespace desktop
