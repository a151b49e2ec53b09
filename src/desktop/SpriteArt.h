#pragma once
// The drawing of every sprite recipe (see platform/ui/Sprites.h).
//
// Two kinds of sprite: pictures painted at the exact pixel size they are shown at (hexagons,
// icons, avatars, level icons, shapes, the background), and nine-slice pictures (panels and
// buttons) painted once per corner size and stretched between their corners, so a panel can
// take any size or pop in with a scale tween without being painted again.
#include "desktop/Raster.h"
#include "platform/ui/Sprites.h"

namespace desktop {

// How a nine-slice picture is laid out, in pixels of its texture.
struct NineSlice {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// A soft shadow painted under a picture: blur and downward offset in canvas units.
struct ShadowStyle {
  bool present = false;
  float blur = 0, offset = 0, alpha = 0;
};

bool IsNineSlice(const engine::sprites::Recipe& r);
// Corner radius and bottom lip of a nine-slice recipe in canvas units; `size` is the rectangle
// in canvas units (pills round to half their height).
void NineSliceMetrics(const engine::sprites::Recipe& r, engine::Vec2 size, float& corner, float& lip);
ShadowStyle ShadowOf(const engine::sprites::Recipe& r);

// An exact-size picture of w x h pixels.
Pixmap PaintSprite(const engine::sprites::Recipe& r, int w, int h);
// A nine-slice picture with corners of `cornerPx` and a bottom lip of `lipPx`.
Pixmap PaintNineSlice(const engine::sprites::Recipe& r, int cornerPx, int lipPx, NineSlice& slices);
// The shadow of a nine-slice picture: corners grown by `marginPx`.
Pixmap PaintNineSliceShadow(int cornerPx, int marginPx, float alpha, NineSlice& slices);

}  // namespace desktop
