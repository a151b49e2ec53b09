// The block palette seen as players see it: neighbouring levels apart by a CIEDE2000 colour
// difference of at least 20, and of at least 10 under each simulated colour-vision deficiency
// (Machado et al. matrices at full severity, applied to linear RGB).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "services/BlockPalette.h"

namespace {

// Measures how far apart the palette's neighbouring colours look to players. Seen turns a block
// colour to linear light, applies one vision's matrix, encodes it again and hands it to ToLab;
// Ciede2000 then gives the distance between two such results, which must reach the minimum stored
// with that vision. The formula itself is first checked against reference pairs, since the palette
// limits mean nothing if it is off. A last test compares patterns instead of colours.
struct Lab {
  double L, a, b;
};

// Undoes the sRGB curve: a straight line near black, a power above it. An encoded 0.5 becomes
// about 0.214 of full light.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Encoded(double c) {
  // The vision matrices can leave the displayable range: pure blue gives a red of -0.204868 in the
  // first deficiency matrix, pure green one of 1.052583. Clamping turns these into 0 and 1.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// sRGB (D65) to CIELAB.
Lab ToLab(double r, double g, double b) {
  r = Linear(r), g = Linear(g), b = Linear(b);
  // Each row's coefficients add up to its divisor (1 for y), so white gives x = y = z = 1 and
  // lands on L = 100, a = b = 0.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  // The two branches meet at t = 216/24389, where both give 6/29. Black takes the straight line:
  // f(0) = 16/116, so L is 0.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180; }
double Deg(double rad) { return rad * 180 / kPi; }

// Sharma, Wu and Dalal's formulation, with kL = kC = kH = 1.
double Ciede2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cm = (c1 + c2) / 2;
  // Stretches the a axis for dull colours: g is 0.5 at zero chroma, about 0.146 at a mean chroma
  // of 25, and nearly 0 for vivid colours.
  const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    // A grey has no hue. The 0 returned here goes with the C1 * C2 checks below, which leave the
    // hue difference at 0 for such a pair.
    if (a == 0 && b == 0) return 0.0;
    const double h = Deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  double dh = 0;
  if (C1 * C2 != 0) {
    dh = h2 - h1;
    // Takes the shorter way round the circle: from 350 to 10 the raw difference is -340, which
    // becomes 20.
    if (dh > 180) dh -= 360;
    else if (dh < -180) dh += 360;
  }
  const double dL = q.L - p.L, dC = C2 - C1, dH = 2 * std::sqrt(C1 * C2) * std::sin(Rad(dh / 2));
  const double Lm = (p.L + q.L) / 2, Cm = (C1 + C2) / 2;
  // If either colour is grey the sum stays as it is: the grey adds 0, so the other colour's hue is
  // used alone.
  double hm = h1 + h2;
  if (C1 * C2 != 0) {
    // A plain mean fails across 0 degrees: 350 and 20 would average 185, on the opposite side.
    // They differ by more than 180 and sum to 370, so the result is (370 - 360) / 2 = 5.
    if (std::fabs(h1 - h2) <= 180) hm = (h1 + h2) / 2;
    else hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Rad(hm - 30)) + 0.24 * std::cos(Rad(2 * hm)) +
                   0.32 * std::cos(Rad(3 * hm + 6)) - 0.20 * std::cos(Rad(4 * hm - 63));
  // A correction for blues: largest at a mean hue of 275 and fading quickly on both sides. Through
  // rt it ties the chroma and hue differences together in the last term.
  const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
  const double sc = 1 + 0.045 * Cm, sh = 1 + 0.015 * Cm * t;
  const double rt = -std::sin(Rad(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

struct Vision {
  const char* name;
  double m[9];
  double minimum;
};

// The identity matrix sends normal vision through the same path as the others, so one loop covers
// all rows; only the minimum differs.
const Vision kVisions[] = {
    {"normal", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 20},
    {"red-weak", {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998}, 10},
    {"green-weak", {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881}, 10},
    {"blue-weak", {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900}, 10},
};

Lab Seen(const Vision& v, engine::Color c) {
  // The matrices work on linear light, while ToLab expects encoded values and linearises them
  // itself. Skipping either conversion would apply the curve a wrong number of times.
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double* m = v.m;
  return ToLab(Encoded(m[0] * r + m[1] * g + m[2] * b), Encoded(m[3] * r + m[4] * g + m[5] * b),
               Encoded(m[6] * r + m[7] * g + m[8] * b));
}

// Published pairs (Sharma et al. 2005) pin the formula down, hue wrap-round included.
TEST(BlockPalette, Ciede2000MatchesReferencePairs) {
  const struct {
    Lab p, q;
    double expected;
  } cases[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
      {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
  };
  // The tolerance fits the four decimals of the expected values. The third pair has hues 0 and
  // 270, so it exercises both wrap rules: a difference of -90 and a mean of 315.
  for (const auto& c : cases) EXPECT_NEAR(Ciede2000(c.p, c.q), c.expected, 1e-4);
}

TEST(BlockPalette, NeighbouringLevelsStayApartInEveryVision) {
  for (const Vision& v : kVisions) {
    double least = 1e9;
    for (int level = 0; level + 1 < palette::kBlockLevels; ++level) {
      const double d = Ciede2000(Seen(v, palette::BlockColor(level)), Seen(v, palette::BlockColor(level + 1)));
      EXPECT_GE(d, v.minimum) << v.name << ": levels " << level << " and " << level + 1;
      least = std::min(least, d);
    }
    // Puts the smallest distance of each vision in the test report, so the remaining margin can be
    // read even when the test passes.
    RecordProperty(std::string("least_") + v.name, std::to_string(least));
  }
}

// Levels from 2048 up wear a rim that no lower level has: the pattern tells them apart where a
// hue comes round again.
TEST(BlockPalette, HighLevelsWearARimNoLowLevelHas) {
  for (int low = 0; low < 10; ++low)
    for (int high = 10; high < palette::kBlockLevels; ++high)
      EXPECT_NE(palette::BlockPattern(low), palette::BlockPattern(high)) << low << " vs " << high;
  EXPECT_EQ(palette::BlockPattern(40), palette::BlockPattern(18));
}

}  // namespace
