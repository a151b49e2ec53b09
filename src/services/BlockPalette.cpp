#include "services/BlockPalette.h"

namespace palette {
namespace {

// Bright and dark steps alternate, and the hue walks round the wheel, so a level and the next
// differ in at least two ways.
constexpr unsigned kBlockColors[kBlockLevels] = {
    0xFFE066,  // 2      light yellow
    0xFF9F43,  // 4      orange
    0xE84A4F,  // 8      red
    0xFF85C0,  // 16     pink
    0xA55EEA,  // 32     purple
    0x5F27CD,  // 64     deep violet
    0x54A0FF,  // 128    sky blue
    0x2E59D9,  // 256    royal blue
    0x48DBFB,  // 512    cyan
    0x10AC84,  // 1024   teal green
    0x8EF0A8,  // 2048   mint
    0x2D8A2D,  // 4096   forest green
    0xC4E538,  // 8192   lime
    0xB33771,  // 16384  wine
    0xE17055,  // 32768  terracotta
    0x6D214F,  // 65536  plum
    0xF5CD79,  // 131072 sand
    0x2C3A47,  // 262144 charcoal
    0xFFC312,  // 524288 gold
};

int CapLevel(int level) { return level < 0 ? 0 : (level >= kBlockLevels ? kBlockLevels - 1 : level); }

}  // namespace

engine::Color BlockColor(int level) { return engine::Color::Hex(kBlockColors[CapLevel(level)]); }

int BlockPattern(int level) {
  const int l = CapLevel(level);
  return l >= 15 ? 3 : l % 3;
}

engine::Color BlockTextColor(int level) {
  const engine::Color c = BlockColor(level);
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.72f ? engine::Color::Hex(0x5B3A1E) : engine::Color::White();
}

}  // namespace palette
