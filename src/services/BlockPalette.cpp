#include "services/BlockPalette.h"

#include <cmath>

namespace palette {
namespace {

// The one table of block colours. Light and dark steps alternate (the brightness step survives
// every common colour-vision deficiency) while the hue walks round the wheel; levels from 2048
// up add a rim (see BlockPattern), so a high level never passes for a low one of a similar hue.
constexpr unsigned kBlockColors[kBlockLevels] = {
    0xFFE066,  // 2      light yellow
    0xC2410C,  // 4      burnt orange
    0xFFA8C5,  // 8      light pink
    0xC2185B,  // 16     crimson
    0xC8A2FF,  // 32     lavender
    0x5F27CD,  // 64     deep violet
    0x7FD1FF,  // 128    sky blue
    0x1E4FD8,  // 256    royal blue
    0x5EF2E0,  // 512    aqua
    0x0B7A6E,  // 1024   deep teal
    0xB8F25A,  // 2048   lime
    0x2E7D32,  // 4096   forest green
    0xFFC9A0,  // 8192   peach
    0x8D4A1F,  // 16384  chestnut
    0xFF8AE2,  // 32768  orchid
    0x7B1FA2,  // 65536  plum
    0xD8DEE9,  // 131072 silver
    0x263248,  // 262144 midnight
    0xFFC312,  // 524288 gold
};

int CapLevel(int level) { return level < 0 ? 0 : (level >= kBlockLevels ? kBlockLevels - 1 : level); }

}  // namespace

engine::Color BlockColor(int level) { return engine::Color::Hex(kBlockColors[CapLevel(level)]); }

int BlockPattern(int level) {
  const int l = CapLevel(level);
  if (l >= 15) return 3;
  if (l >= 10) return 4;
  return l % 3;
}

namespace {
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
}  // namespace

engine::Color BlockTextColor(int level) {
  // Whichever of white and dark brown stands out more from the block.
  const engine::Color dark = engine::Color::Hex(0x3A2410);
  const float y = Luminance(BlockColor(level));
  const float onWhite = 1.05f / (y + 0.05f), onDark = (y + 0.05f) / (Luminance(dark) + 0.05f);
  return onDark > onWhite ? dark : engine::Color::White();
}

}  // namespace palette
