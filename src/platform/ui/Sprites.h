#pragma once
// Sprite names: every picture of the game is a named drawing recipe that the front end rasterises
// once per size. Game code names sprites with these helpers and never sees how they are drawn.
//
//   "hex"            an empty board cell
//   "hex/N"          a block of level N, in the colour the game's palette gives that level
//   "hex/ghost"      the translucent preview of a target cell
//   "panel"          a rounded panel (white, tinted by the image colour); "panel/small" has
//                    tighter corners, "panel/pill" fully round ends, "panel/frame" is an outline
//   "button"         a raised rounded button (white, tinted); "button/C" in a preset colour C:
//                    green, blue, orange, red, purple, grey, yellow
//   "icon/NAME"      coin, hammer, changer, crown, check, hand, star, close, pause, play,
//                    trophy, gear, lock, plus, heart, gift, ad, music, sound, vibrate, bell,
//                    home, retry, share, info, back, rank, calendar, clock, switch_on,
//                    switch_off, off (a red stroke to lay over another icon); chest1 to chest3
//                    (the weekly reward's boxes) and chest1_open to chest3_open
//   "avatar/N"       avatar picture N (0..29)
//   "level/N"        level icon N (0..14)
//   "circle", "ring", "dot", "glow", "white"  plain shapes (tinted)
//   "dot/aim"        the ring of an aim dot: white between dark outlines, hollow
//   "particle/NAME"  particle pictures (white, tinted): dot, glow, star, spark, square, ring, hex
//   "digit/N"        the number N as a bold golden picture (combo counts)
//   "bg"             the game's background gradient
// An unknown name draws a plain rectangle of the image colour.
#include <string>

#include "platform/Math.h"

namespace engine::sprites {

constexpr int kAvatars = 30;
constexpr int kLevelIcons = 15;

enum class Kind {
  Unknown, HexEmpty, HexBlock, HexGhost, Panel, Button, Icon, Avatar, LevelIcon, Circle, Ring,
  Dot, Glow, White, Background, Particle, Digit, AimDot
};

struct Recipe {
  Kind kind = Kind::Unknown;
  int index = 0;        // level, avatar or level-icon number
  std::string variant;  // panel or button style, icon name
};

// Reads a sprite name; unknown names give Kind::Unknown.
Recipe Parse(const std::string& name);

inline std::string Hex(int level) { return "hex/" + std::to_string(level); }
inline std::string Avatar(int n) { return "avatar/" + std::to_string(n); }
inline std::string LevelIcon(int n) { return "level/" + std::to_string(n); }
inline std::string Icon(const std::string& name) { return "icon/" + name; }
inline std::string Digit(int n) { return "digit/" + std::to_string(n); }
inline const char* const kEmptyCell = "hex";
inline const char* const kGhostCell = "hex/ghost";
inline const char* const kPanel = "panel";
inline const char* const kButton = "button";

}  // namespace engine::sprites
