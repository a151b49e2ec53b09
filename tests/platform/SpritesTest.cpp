/*
 * Runs a table of sprite names through Parse and compares the kind, index and variant of each
 * resulting Recipe, then checks that Hex builds a name in the form Parse reads.
 */
#include "platform/ui/Sprites.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::sprites;

TEST(Sprites, ParsesNames) {
  struct Case {
    const char* name;
    Kind kind;
    // Stays 0 for names without a number and for rejected ones. An avatar number past the range
    // keeps its kind but falls back to 0: avatar/29 gives 29, avatar/30 gives 0.
    int index;
    const char* variant;
  } const cases[] = {
      {"hex", Kind::HexEmpty, 0, ""},          {"hex/0", Kind::HexBlock, 0, ""},
      {"hex/18", Kind::HexBlock, 18, ""},      {"hex/25", Kind::HexBlock, 25, ""},
      {"hex/ghost", Kind::HexGhost, 0, ""},    {"hex/-1", Kind::Unknown, 0, ""},
      {"hex/3x", Kind::Unknown, 0, ""},        {"panel", Kind::Panel, 0, ""},
      {"panel/pill", Kind::Panel, 0, "pill"},  {"button/green", Kind::Button, 0, "green"},
      {"icon/coin", Kind::Icon, 0, "coin"},    {"icon/", Kind::Unknown, 0, ""},
      {"avatar/29", Kind::Avatar, 29, ""},     {"avatar/30", Kind::Avatar, 0, ""},
      {"level/14", Kind::LevelIcon, 14, ""},   {"level/", Kind::Unknown, 0, ""},
      {"circle", Kind::Circle, 0, ""},         {"bg", Kind::Background, 0, ""},
      {"particle/dot", Kind::Particle, 0, "dot"}, {"particle/", Kind::Unknown, 0, ""},
      {"dot/aim", Kind::AimDot, 0, ""},        {"dot/x", Kind::Unknown, 0, ""},
      {"digit/3", Kind::Digit, 3, ""},          {"digit/x", Kind::Unknown, 0, ""},
      {"", Kind::Unknown, 0, ""},              {"nonsense/1", Kind::Unknown, 0, ""},
  };
  for (const auto& c : cases) {
    const Recipe r = Parse(c.name);
    // The name is streamed into the message because the failing line is the same for the whole
    // table.
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.index, c.index) << c.name;
    EXPECT_EQ(r.variant, c.variant) << c.name;
  }
  EXPECT_EQ(Hex(7), "hex/7");
}
