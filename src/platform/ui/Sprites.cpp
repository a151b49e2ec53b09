/*
 * Splits a sprite name at its first slash into head and tail, and lets the head decide which tails
 * are accepted. A name that fits no branch leaves the Recipe at its defaults, so malformed names
 * still give a usable result.
 */
#include "platform/ui/Sprites.h"

#include <cmath>
#include <cstdlib>

namespace engine::sprites {
namespace {

// A whole non-negative decimal number, or -1.
int ReadIndex(const std::string& s) {
  // At most six digits keep the value within 999999, which fits an int; "0000001" is refused for
  // its length.
  if (s.empty() || s.size() > 6) return -1;
  for (char c : s)
    if (c < '0' || c > '9') return -1;
  return std::atoi(s.c_str());
}

}  // namespace

Recipe Parse(const std::string& name) {
  Recipe r;
  const size_t slash = name.find('/');
  const std::string head = name.substr(0, slash);
  const std::string tail = slash == std::string::npos ? std::string() : name.substr(slash + 1);
  // Tells "hex" from "hex/", whose tails are both empty: the first is HexEmpty, the second stays
  // Unknown.
  const bool hasTail = slash != std::string::npos;
  if (head == "hex") {
    if (!hasTail) {
      r.kind = Kind::HexEmpty;
    } else if (tail == "ghost") {
      r.kind = Kind::HexGhost;
    } else if (const int n = ReadIndex(tail); n >= 0) {
      r.kind = Kind::HexBlock;
      r.index = n;
    }
  } else if (head == "panel" || head == "button") {
    r.kind = head == "panel" ? Kind::Panel : Kind::Button;
    // The tail is stored unchecked, so an unlisted style still parses as a panel or button.
    r.variant = tail;
  } else if ((head == "icon" || head == "particle") && hasTail && !tail.empty()) {
    r.kind = head == "icon" ? Kind::Icon : Kind::Particle;
    r.variant = tail;
  } else if (head == "dot" && tail == "aim") {
    r.kind = Kind::AimDot;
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
      // Numbers past the last picture wrap round: "avatar/31" gives index 1, "level/15" index 0.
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
