#include "platform/ui/Sprites.h"

#include <cstdlib>

namespace engine::sprites {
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

// A whole non-negative decimal number, or -1.
int ReadIndex(const std::string& s) {
  if (s.empty() || s.size() > 6) return -1;
  for (char c : s)
    if (c < '0' || c > '9') return -1;
  return std::atoi(s.c_str());
}

}  // namespace

Color BlockColor(int level) { return Color::Hex(kBlockColors[CapLevel(level)]); }

int BlockPattern(int level) {
  const int l = CapLevel(level);
  return l >= 15 ? 3 : l % 3;
}

Color BlockTextColor(int level) {
  const Color c = BlockColor(level);
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.72f ? Color::Hex(0x5B3A1E) : Color::White();
}

Recipe Parse(const std::string& name) {
  Recipe r;
  const size_t slash = name.find('/');
  const std::string head = name.substr(0, slash);
  const std::string tail = slash == std::string::npos ? std::string() : name.substr(slash + 1);
  const bool hasTail = slash != std::string::npos;
  if (head == "hex") {
    if (!hasTail) {
      r.kind = Kind::HexEmpty;
    } else if (tail == "ghost") {
      r.kind = Kind::HexGhost;
    } else if (const int n = ReadIndex(tail); n >= 0) {
      r.kind = Kind::HexBlock;
      r.index = CapLevel(n);
    }
  } else if (head == "panel" || head == "button") {
    r.kind = head == "panel" ? Kind::Panel : Kind::Button;
    r.variant = tail;
  } else if ((head == "icon" || head == "particle") && hasTail && !tail.empty()) {
    r.kind = head == "icon" ? Kind::Icon : Kind::Particle;
    r.variant = tail;
  } else if (head == "digit") {
    if (const int n = ReadIndex(tail); n >= 0) {
      r.kind = Kind::Digit;
      r.index = n;
    }
  } else if (head == "avatar" || head == "level") {
    const int n = ReadIndex(tail);
    const int count = head == "avatar" ? kAvatars : kLevelIcons;
    if (n >= 0) {
      r.kind = head == "avatar" ? Kind::Avatar : Kind::LevelIcon;
      r.index = n % count;
    }
  } else if (!hasTail) {
    if (head == "circle") r.kind = Kind::Circle;
    else if (head == "ring") r.kind = Kind::Ring;
    else if (head == "dot") r.kind = Kind::Dot;
    else if (head == "glow") r.kind = Kind::Glow;
    else if (head == "white") r.kind = Kind::White;
    else if (head == "bg") r.kind = Kind::Background;
  }
  return r;
}

}  // namespace engine::sprites
