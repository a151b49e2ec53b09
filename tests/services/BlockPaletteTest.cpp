// The blocks' colours: every level tells apart from the next, for every player.
#include "services/BlockPalette.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color;
using namespace palette;

// Neighbouring levels must differ clearly, and in brightness too, not by hue alone.
TEST(Sprites, NeighbouringBlockColoursDifferInBrightness) {
  auto luma = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  for (int level = 0; level + 1 < kBlockLevels; ++level) {
    const Color a = BlockColor(level), b = BlockColor(level + 1);
    EXPECT_GT(std::fabs(luma(a) - luma(b)), 0.08f) << level;
  }
  for (int i = 0; i < kBlockLevels; ++i)
    for (int j = i + 1; j < kBlockLevels; ++j) {
      const Color a = BlockColor(i), b = BlockColor(j);
      const float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
      EXPECT_GT(d, 0.15f) << i << " vs " << j;
    }
  EXPECT_EQ(BlockColor(30), BlockColor(18));
}

// Seen with each common colour-vision deficiency (Machado et al. matrices at full severity),
// neighbouring levels still differ.
TEST(Sprites, NeighbouringBlockColoursDifferForColourBlindPlayers) {
  const float matrices[3][9] = {
      {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f},  // protan
      {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f},   // deutan
      {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f},  // tritan
  };
  for (const auto& m : matrices) {
    auto seen = [&m](Color c) {
      return Color{m[0] * c.r + m[1] * c.g + m[2] * c.b, m[3] * c.r + m[4] * c.g + m[5] * c.b,
                   m[6] * c.r + m[7] * c.g + m[8] * c.b, 1};
    };
    for (int level = 0; level + 1 < kBlockLevels; ++level) {
      const Color a = seen(BlockColor(level)), b = seen(BlockColor(level + 1));
      const float d = std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
      EXPECT_GT(d, 0.25f) << level << " and " << level + 1;
    }
  }
}
