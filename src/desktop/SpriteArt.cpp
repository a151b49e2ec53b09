/*
 * Paints the game's pictures in code from recipes. PaintSprite picks a painter by the recipe's
 * kind, and the icon, badge and particle painters choose again by name; PaintNineSlice and
 * PaintNineSliceShadow instead draw small pictures whose middle can be stretched, and report the
 * borders that must not be. Shapes are signed distance functions, negative inside, joined and cut
 * with Union, Subtract and Intersect. They are laid down back to front, so the order of the Draw
 * calls is part of each picture. IsNineSlice, NineSliceMetrics and ShadowOf answer which route,
 * measures and shadow a recipe has. Nothing but constant tables is kept between calls.
 */
#include "desktop/SpriteArt.h"
#include "services/BlockPalette.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace desktop {
namespace {

using engine::sprites::Kind;
using engine::sprites::Recipe;
namespace s = sdf;

Color Hex(unsigned rgb, float a = 1) { return Color::Hex(rgb, a); }

// The hue is in degrees, wraps above 360 and must not be negative, since fmod keeps the sign. The
// whole part of h / 60 picks one of six sectors and f is the way through it: 337.5 gives 5.625,
// sector 5 with f 0.625, so sat 0.45 and v 0.95 come out as about (0.95, 0.52, 0.68), a pink.
Color Hsv(float h, float sat, float v) {
  h = std::fmod(h, 360.0f) / 60.0f;
  const int i = static_cast<int>(h);
  const float f = h - i, p = v * (1 - sat), q = v * (1 - sat * f), t = v * (1 - sat * (1 - f));
  switch (i % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

// A gradient through three stops: top at y = +h, middle at 0, bottom at -h.
Paint ThreeStop(Color top, Color mid, Color bottom, float h) {
  // The stops are captured by value, so the paint can outlive this call. Past h the end colour
  // holds: with h 0.8, y 0.4 is halfway from mid to top, and y -1 is plain bottom. h must be above
  // zero, as it divides.
  return [=](Vec2 p) {
    return p.y >= 0 ? engine::LerpColor(mid, top, std::min(p.y / h, 1.0f))
                    : engine::LerpColor(mid, bottom, std::min(-p.y / h, 1.0f));
  };
}

// Paints a shape with a dark outline of `width` units under it.
void Outlined(Pixmap& pm, const Sdf& shape, const Paint& fill, Color outline, float width) {
  // The grown shape goes first and the fill covers all but its outer band. The outline therefore
  // adds to the size: a disc of 0.9 with width 0.08 reaches 0.98, just inside the icon square of
  // -1..1.
  pm.Draw(s::Offset(shape, width), outline);
  pm.Draw(shape, fill);
}
void Outlined(Pixmap& pm, const Sdf& shape, Color fill, Color outline, float width) {
  Outlined(pm, shape, [fill](Vec2) { return fill; }, outline, width);
}

// ---- hexagons ---------------------------------------------------------------------------------

void PaintBlock(Pixmap& pm, int level) {
  // Lengths here are fractions of the half height, not fixed units, so the block keeps its look at
  // any sprite size or shape.
  const float hx = pm.halfX(), hy = pm.halfY();
  const Color c = palette::BlockColor(level);
  // r rounds the corners and t sets the depth of the side band. The face is t less in half height
  // and moved up by t, so its top stays at hy while its bottom rises by 2t, which leaves 0.09 of
  // hy of the darker base in view.
  const float r = 0.16f * hy, t = 0.045f * hy;
  const Sdf base = s::Hexagon({hx, hy}, r);
  pm.Draw(base, Shade(c, 0.6f));
  // The face sits above a darker side band along the bottom edges.
  const Sdf face = s::Move(s::Hexagon({hx - t * 0.5f, hy - t}, r), {0, t});
  pm.Draw(face, ThreeStop(Shade(c, 1.22f), c, Shade(c, 0.86f), hy));
  pm.Draw(s::Ring(s::Offset(face, -0.035f * hy), 0.012f * hy), WithAlpha(Color::White(), 0.35f));
  // Gloss over the top third, clear of the number.
  const Sdf gloss = s::Intersect(s::Offset(face, -0.06f * hy), [hy](Vec2 p) { return 0.5f * hy - p.y; });
  // The white grows stronger upwards: alpha is 0.10 at y = 0.5 hy, where the gloss begins, and
  // about 0.24 at 0.94 hy, where the inset face ends.
  pm.Draw(gloss, [hy](Vec2 p) { return WithAlpha(Color::White(), 0.10f + 0.16f * (p.y / hy - 0.5f) * 2); });
  const Color ringColor = WithAlpha(Color::White(), 0.5f);
  // The pattern adds a mark besides the colour: 1 is one inner ring, 2 two rings, 3 a gold rim
  // with two glints, 4 a pale rim, and other values leave the block plain. The rings are insets of
  // the face, not of the base, so they stay centred on the raised part.
  switch (palette::BlockPattern(level)) {
    case 1:
      pm.Draw(s::Ring(s::Offset(face, -0.17f * hy), 0.028f * hy), ringColor);
      break;
    case 2:
      pm.Draw(s::Ring(s::Offset(face, -0.14f * hy), 0.022f * hy), ringColor);
      pm.Draw(s::Ring(s::Offset(face, -0.24f * hy), 0.022f * hy), ringColor);
      break;
    case 4:
      pm.Draw(s::Ring(s::Offset(face, -0.07f * hy), 0.04f * hy), Hex(0xF4F7FB));
      pm.Draw(s::Ring(s::Offset(face, -0.07f * hy), 0.012f * hy), Hex(0x6E7C91, 0.8f));
      break;
    case 3: {
      const Color gold = Hex(0xFFE27A);
      pm.Draw(s::Ring(s::Offset(face, -0.07f * hy), 0.045f * hy), gold);
      pm.Draw(s::Ring(s::Offset(face, -0.07f * hy), 0.012f * hy), Hex(0xB8860B, 0.8f));
      for (const Vec2 at : {Vec2{-0.55f * hx, 0.55f * hy}, Vec2{0.6f * hx, -0.45f * hy}})
        pm.Draw(s::Star(at, 0.16f * hy, 0.045f * hy, 4), Color::White());
      break;
    }
    default:
      break;
  }
}

// Drawn in translucent white alone, so whatever lies behind tints the cell. The fill is faintest
// at the top (0.06) and strongest at the bottom (0.15), the reverse of a block's lighting, which
// makes it look sunken.
void PaintEmptyCell(Pixmap& pm) {
  const float hx = pm.halfX(), hy = pm.halfY();
  const Sdf cell = s::Hexagon({hx * 0.97f, hy * 0.97f}, 0.16f * hy);
  pm.Draw(cell, ThreeStop(Hex(0xFFFFFF, 0.06f), Hex(0xFFFFFF, 0.10f), Hex(0xFFFFFF, 0.15f), hy));
  pm.Draw(s::Ring(s::Offset(cell, -0.02f * hy), 0.02f * hy), Hex(0xFFFFFF, 0.28f));
}

// Close to the empty cell in size but much stronger, with a flat 0.32 fill and a 0.9 rim against
// 0.28 there, so that the two can be told apart on the board.
void PaintGhostCell(Pixmap& pm) {
  const float hx = pm.halfX(), hy = pm.halfY();
  const Sdf cell = s::Hexagon({hx * 0.96f, hy * 0.96f}, 0.16f * hy);
  pm.Draw(cell, Hex(0xFFFFFF, 0.32f));
  pm.Draw(s::Ring(s::Offset(cell, -0.03f * hy), 0.03f * hy), Hex(0xFFFFFF, 0.9f));
}

// ---- icons (drawn in the square -1..1) -------------------------------------------------------

const Color kInk = Hex(0x3A2A1A);

// The raised face is centred at 0.04, so it leaves 0.08 of the gold disc at the top and 0.16 at
// the bottom, which reads as the coin's thickness. The star is drawn twice for the same effect,
// the pale one smaller and 0.04 higher than the dark one.
void Coin(Pixmap& pm) {
  pm.Draw(s::Circle({}, 0.98f), Hex(0x8A5200));
  pm.Draw(s::Circle({}, 0.9f), Hex(0xE39B12));
  pm.Draw(s::Circle({0, 0.04f}, 0.78f), ThreeStop(Hex(0xFFF0A0), Hex(0xFFD23F), Hex(0xF0A81C), 0.8f));
  pm.Draw(s::Ring(s::Circle({0, 0.04f}, 0.6f), 0.04f), Hex(0xD08A0E, 0.8f));
  pm.Draw(s::Star({0, 0.02f}, 0.4f, 0.18f, 5), Hex(0xE8970F));
  pm.Draw(s::Star({0, 0.06f}, 0.36f, 0.16f, 5), Hex(0xFFF4B8));
  pm.Draw(s::Capsule({-0.5f, 0.25f}, {-0.25f, 0.55f}, 0.07f), Hex(0xFFFFFF, 0.7f));
}

void Hammer(Pixmap& pm) {
  const Color outline = Hex(0x2F2A3A);
  const Sdf handle = s::Capsule({-0.62f, -0.72f}, {0.18f, 0.2f}, 0.13f);
  Outlined(pm, handle, ThreeStop(Hex(0xE0A060), Hex(0xB8733A), Hex(0x8A4F22), 0.8f), outline, 0.07f);
  // The handle runs 0.8 across and 0.92 up, about 49 degrees, so -41 sets the head square to it.
  // The band and the highlight below use the same angle and must turn with the head. The head
  // comes after the handle to cover its end.
  const Sdf head = s::RotatedBox({0.28f, 0.34f}, {0.6f, 0.27f}, -41, 0.08f);
  Outlined(pm, head, ThreeStop(Hex(0xF4F7F9), Hex(0xB0BEC5), Hex(0x6F8591), 0.7f), outline, 0.07f);
  pm.Draw(s::RotatedBox({0.28f, 0.34f}, {0.08f, 0.27f}, -41), Hex(0x546E7A, 0.7f));
  pm.Draw(s::RotatedBox({0.12f, 0.55f}, {0.28f, 0.05f}, -41, 0.04f), Hex(0xFFFFFF, 0.7f));
}

void Changer(Pixmap& pm) {
  Outlined(pm, s::Circle({}, 0.9f), ThreeStop(Hex(0x8FD8FF), Hex(0x2FA8F0), Hex(0x1976D2), 0.9f), Hex(0x0D3C78), 0.08f);
  // Two arrows chasing each other round a circle.
  const Sdf ring = s::Ring(s::Circle({}, 0.5f), 0.1f);
  // One long bar through the centre cuts the ring on both sides, at 30 and at 210 degrees, leaving
  // two arcs.
  const Sdf gaps = s::RotatedBox({}, {1.2f, 0.14f}, 30);
  const Sdf arcs = s::Subtract(ring, gaps);
  pm.Draw(arcs, Color::White());
  const float a = 30 * engine::kDeg2Rad;
  // The middle of the first gap on the ring's centre line, about (0.43, 0.25); the second is its
  // mirror image through the centre. Radius and angle must match the ring and the gaps above, or
  // the arrow heads leave the arcs.
  const Vec2 tip1{0.5f * std::cos(a), 0.5f * std::sin(a)};
  const Vec2 tip2 = -tip1;
  // A triangle with its point 0.26 ahead of `at` and a base 0.48 wide across it. n is dir turned
  // by 90 degrees, so dir has to be of length one for these sizes to hold.
  auto head = [](Vec2 at, Vec2 dir) {
    const Vec2 n{-dir.y, dir.x};
    return s::Polygon({at + dir * 0.26f, at + n * 0.24f, at - n * 0.24f});
  };
  // The arrows run counter-clockwise: at each gap the tangent points into the gap.
  pm.Draw(head(tip1 + Vec2{0.06f, -0.1f}, Vec2{-std::sin(a), std::cos(a)} * -1.0f), Color::White());
  pm.Draw(head(tip2 + Vec2{-0.06f, 0.1f}, Vec2{std::sin(a), -std::cos(a)} * -1.0f), Color::White());
}

void Crown(Pixmap& pm) {
  const Sdf crown = s::Offset(s::Polygon({{-0.8f, -0.55f}, {-0.86f, 0.42f}, {-0.42f, 0.02f}, {0, 0.66f},
                                          {0.42f, 0.02f}, {0.86f, 0.42f}, {0.8f, -0.55f}}), 0.04f);
  Outlined(pm, crown, ThreeStop(Hex(0xFFF3A0), Hex(0xFFCC2E), Hex(0xE89A10), 0.7f), Hex(0x7A4A00), 0.08f);
  pm.Draw(s::Box({0, -0.45f}, {0.8f, 0.1f}, 0.04f), Hex(0xD98A0A));
  // The balls sit on the crown's points and are drawn after it to cover them. The side points end
  // near 0.42 plus the 0.04 of the Offset, hence 0.46; moving a point means moving its ball.
  for (const Vec2 tip : {Vec2{-0.86f, 0.46f}, Vec2{0, 0.72f}, Vec2{0.86f, 0.46f}})
    Outlined(pm, s::Circle(tip, 0.1f), Hex(0xFFF6C8), Hex(0x7A4A00), 0.06f);
  pm.Draw(s::Circle({0, -0.12f}, 0.13f), Hex(0xE53950));
  pm.Draw(s::Circle({-0.45f, -0.2f}, 0.08f), Hex(0x3FA9F5));
  pm.Draw(s::Circle({0.45f, -0.2f}, 0.08f), Hex(0x3FA9F5));
}

void Check(Pixmap& pm) {
  Outlined(pm, s::Circle({}, 0.88f), ThreeStop(Hex(0x8BEA8F), Hex(0x3CC45A), Hex(0x249A3E), 0.9f), Hex(0x17602A), 0.08f);
  // Two strokes that share the end (-0.12, -0.32), so their round caps form a clean elbow. The
  // mark is drawn twice, first dark and 0.05 lower as a shadow, then white.
  const Sdf mark = s::Union(s::Capsule({-0.44f, 0.02f}, {-0.12f, -0.32f}, 0.12f),
                            s::Capsule({-0.12f, -0.32f}, {0.46f, 0.36f}, 0.12f));
  pm.Draw(s::Move(mark, {0, -0.05f}), Hex(0x17602A, 0.5f));
  pm.Draw(mark, Color::White());
}

void Hand(Pixmap& pm) {
  // The parts are joined into one shape before painting, so a single outline runs round the whole
  // hand; outlining them one by one would draw dark seams between the fingers and the palm.
  Sdf hand = s::Capsule({-0.05f, -0.05f}, {-0.05f, 0.78f}, 0.15f);  // index finger
  hand = s::Union(hand, s::Box({0.12f, -0.42f}, {0.36f, 0.36f}, 0.2f));
  // The folded fingers, each 0.17 further right and 0.05 lower than the last: x is 0.16, 0.33,
  // 0.50 and the upper end 0.12, 0.07, 0.02.
  for (int i = 0; i < 3; ++i) {
    const float x = 0.16f + 0.17f * i;
    hand = s::Union(hand, s::Capsule({x, -0.08f}, {x, 0.12f - 0.05f * i}, 0.11f));
  }
  hand = s::Union(hand, s::Capsule({-0.2f, -0.38f}, {-0.44f, -0.12f}, 0.13f));  // thumb
  hand = s::Union(hand, s::Box({0.12f, -0.86f}, {0.3f, 0.12f}, 0.05f));          // cuff
  Outlined(pm, hand, ThreeStop(Hex(0xFFFFFF), Hex(0xF5F5F5), Hex(0xD9DDE3), 0.9f), Hex(0x2B2B38), 0.08f);
  // The cuff was part of the outlined hand; the same box is now painted blue over the white, so
  // both copies need the same numbers.
  pm.Draw(s::Box({0.12f, -0.86f}, {0.3f, 0.12f}, 0.05f), Hex(0x4F8DF5));
  pm.Draw(s::Capsule({-0.05f, 0.62f}, {-0.05f, 0.7f}, 0.07f), Hex(0xF4C7C3));
}

void StarIcon(Pixmap& pm) {
  Outlined(pm, s::Offset(s::Star({0, -0.04f}, 0.9f, 0.42f, 5), 0.04f),
           ThreeStop(Hex(0xFFF6A8), Hex(0xFFD22E), Hex(0xF2A20F), 0.8f), Hex(0x8A5200), 0.07f);
  pm.Draw(s::Star({-0.15f, 0.2f}, 0.22f, 0.1f, 5), Hex(0xFFFFFF, 0.5f));
}

void Close(Pixmap& pm) {
  Outlined(pm, s::Circle({}, 0.88f), ThreeStop(Hex(0xFF9A8F), Hex(0xF2544B), Hex(0xC62828), 0.9f), Hex(0x6D1010), 0.08f);
  const Sdf x = s::Union(s::Capsule({-0.36f, -0.36f}, {0.36f, 0.36f}, 0.12f), s::Capsule({-0.36f, 0.36f}, {0.36f, -0.36f}, 0.12f));
  pm.Draw(x, Color::White());
}

// A bare white glyph, like Play below, with no disc or outline of its own; the badge "pause_round"
// is the version with a disc.
void Pause(Pixmap& pm) {
  pm.Draw(s::Union(s::Box({-0.3f, 0}, {0.16f, 0.62f}, 0.1f), s::Box({0.3f, 0}, {0.16f, 0.62f}, 0.1f)), Color::White());
}

void Play(Pixmap& pm) {
  pm.Draw(s::Offset(s::Polygon({{-0.42f, -0.62f}, {0.66f, 0}, {-0.42f, 0.62f}}), 0.1f), Color::White());
}

void Trophy(Pixmap& pm) {
  // The bowl is a circle reaching from -0.07 to 1.17, of which only the part below 0.72 is kept.
  // The box joined next spans 0.50 to 0.74 and covers the cut as the cup's rim.
  Sdf cup = s::Intersect(s::Circle({0, 0.55f}, 0.62f), [](Vec2 p) { return p.y - 0.72f; });
  cup = s::Union(cup, s::Box({0, 0.62f}, {0.6f, 0.12f}, 0.04f));
  cup = s::Union(cup, s::Ring(s::Circle({-0.6f, 0.35f}, 0.24f), 0.07f));
  cup = s::Union(cup, s::Ring(s::Circle({0.6f, 0.35f}, 0.24f), 0.07f));
  cup = s::Union(cup, s::Box({0, -0.35f}, {0.1f, 0.25f}));
  cup = s::Union(cup, s::Box({0, -0.72f}, {0.46f, 0.14f}, 0.05f));
  Outlined(pm, cup, ThreeStop(Hex(0xFFF3A0), Hex(0xFFC82E), Hex(0xE0900C), 0.9f), Hex(0x7A4A00), 0.08f);
  pm.Draw(s::Star({0, 0.3f}, 0.24f, 0.11f, 5), Hex(0xFFF8D0));
}

void Gear(Pixmap& pm) {
  Sdf gear = s::Circle({}, 0.6f);
  // Each bar runs through the centre and makes two teeth, so four bars at 0, 45, 90 and 135
  // degrees give eight. The hole must be cut after this loop, or the bars would fill it again.
  for (int i = 0; i < 4; ++i) gear = s::Union(gear, s::RotatedBox({}, {0.88f, 0.2f}, 45.0f * i, 0.06f));
  gear = s::Subtract(gear, s::Circle({}, 0.26f));
  Outlined(pm, gear, ThreeStop(Hex(0xFFFFFF), Hex(0xE3E8EC), Hex(0xAAB6BE), 0.9f), Hex(0x37474F), 0.08f);
}

void Lock(Pixmap& pm) {
  // Only the part of the ring above y = 0.1 is kept. The body's top is at -0.32 + 0.48 = 0.16, so
  // the cut ends vanish inside it, and the two are joined to share one outline.
  const Sdf shackle = s::Intersect(s::Ring(s::Circle({0, 0.25f}, 0.36f), 0.09f), [](Vec2 p) { return 0.1f - p.y; });
  const Sdf body = s::Box({0, -0.32f}, {0.62f, 0.48f}, 0.14f);
  Outlined(pm, s::Union(shackle, body), ThreeStop(Hex(0xFFF0A0), Hex(0xFFC832), Hex(0xE09410), 0.8f), Hex(0x6A4000), 0.08f);
  pm.Draw(s::Union(s::Circle({0, -0.22f}, 0.13f), s::Box({0, -0.45f}, {0.06f, 0.16f})), Hex(0x6A4000));
}

void Plus(Pixmap& pm) {
  Outlined(pm, s::Circle({}, 0.88f), ThreeStop(Hex(0x8BEA8F), Hex(0x3CC45A), Hex(0x249A3E), 0.9f), Hex(0x17602A), 0.08f);
  pm.Draw(s::Union(s::Box({}, {0.5f, 0.13f}, 0.06f), s::Box({}, {0.13f, 0.5f}, 0.06f)), Color::White());
}

void Heart(Pixmap& pm) {
  // Two circles for the lobes and a triangle for the point. The triangle's upper corners lie about
  // 0.43 from the circle centres, just within the radius of 0.44, so the sides pass from curve to
  // line without a step.
  const Sdf heart = s::Union(s::Union(s::Circle({-0.36f, 0.2f}, 0.44f), s::Circle({0.36f, 0.2f}, 0.44f)),
                             s::Polygon({{-0.77f, 0.08f}, {0.77f, 0.08f}, {0, -0.8f}}));
  Outlined(pm, heart, ThreeStop(Hex(0xFF9AA8), Hex(0xF5456A), Hex(0xC21844), 0.8f), Hex(0x6D0A24), 0.07f);
  pm.Draw(s::Capsule({-0.5f, 0.3f}, {-0.3f, 0.48f}, 0.08f), Hex(0xFFFFFF, 0.6f));
}

void Gift(Pixmap& pm) {
  const Color outline = Hex(0x4A1450);
  Outlined(pm, s::Box({0, -0.32f}, {0.66f, 0.5f}, 0.06f), ThreeStop(Hex(0xF49ACD), Hex(0xE8559F), Hex(0xB8307A), 0.8f), outline, 0.07f);
  Outlined(pm, s::Box({0, 0.28f}, {0.78f, 0.18f}, 0.06f), Hex(0xF06BB0), outline, 0.07f);
  // The ribbon spans -0.84 to 0.60, across the box and the lid in one piece, so it has to follow
  // both.
  pm.Draw(s::Box({0, -0.12f}, {0.13f, 0.72f}), Hex(0xFFD23F));
  pm.Draw(s::Ring(s::Circle({-0.24f, 0.6f}, 0.18f), 0.06f), Hex(0xFFD23F));
  pm.Draw(s::Ring(s::Circle({0.24f, 0.6f}, 0.18f), 0.06f), Hex(0xFFD23F));
}

// Treasure chests of the weekly reward, by tier (wood, sapphire, royal), closed or thrown open.
struct ChestColors {
  // Colours as plain numbers, which lets the table below be constexpr. top, mid and bottom feed
  // ThreeStop, band colours the straps and the lock plate, and rim the outlines.
  unsigned top, mid, bottom, band, rim;
};
constexpr ChestColors kChests[] = {{0xE0A060, 0xB8733A, 0x8A4F22, 0xFFD23F, 0x4A2A10},
                                   {0x9FD0FF, 0x4F8DF5, 0x2A5BC8, 0xE3E8EC, 0x142C60},
                                   {0xD9A6FF, 0x9B5CF2, 0x6432C8, 0xFFD23F, 0x2A1260}};

// tier indexes kChests without a check and must be 0 to 2; PaintIcon tests the digit in the name
// before it calls.
void Chest(Pixmap& pm, int tier, bool open) {
  const ChestColors& c = kChests[tier];
  const Color rim = Hex(c.rim), band = Hex(c.band);
  const Paint wood = ThreeStop(Hex(c.top), Hex(c.mid), Hex(c.bottom), 0.8f);
  // The open chest is built from the back: lid, straps, glow, coins, and then the body, whose top
  // edge at y = 0 hides the lower half of the coins so that they seem to lie inside. The lid's
  // gradient runs the other way up from the body's.
  if (open) {
    // The lid thrown back behind the body, the treasure glowing between.
    Outlined(pm, s::Box({0, 0.52f}, {0.8f, 0.2f}, 0.1f), ThreeStop(Hex(c.bottom), Hex(c.mid), Hex(c.top), 0.4f), rim, 0.07f);
    pm.Draw(s::Box({-0.5f, 0.52f}, {0.08f, 0.2f}), band);
    pm.Draw(s::Box({0.5f, 0.52f}, {0.08f, 0.2f}), band);
    pm.Draw(s::Circle({0, 0.08f}, 0.62f), Hex(0xFFF3A0, 0.5f));
    // The coins sink with their distance from the middle: the inner two sit at 0.02 - 0.014 =
    // 0.006, the outer two at 0.02 - 0.042 = -0.022, which makes a slight heap.
    for (const float x : {-0.42f, -0.14f, 0.14f, 0.42f})
      Outlined(pm, s::Circle({x, 0.02f + (x < 0 ? -x : x) * -0.1f}, 0.17f), Hex(0xFFD23F), Hex(0xB87A00), 0.04f);
    Outlined(pm, s::Box({0, -0.4f}, {0.82f, 0.4f}, 0.08f), wood, rim, 0.07f);
    pm.Draw(s::Box({-0.5f, -0.4f}, {0.09f, 0.4f}), band);
    pm.Draw(s::Box({0.5f, -0.4f}, {0.09f, 0.4f}), band);
    Outlined(pm, s::Box({0, -0.14f}, {0.13f, 0.14f}, 0.04f), band, rim, 0.04f);
    return;
  }
  Outlined(pm, s::Box({0, -0.34f}, {0.82f, 0.46f}, 0.08f), wood, rim, 0.07f);
  // The lid spans 0 to 0.6 and the body reaches up to 0.12, so the lid has to come second to
  // overlap it. The dark strip at y = 0 then marks the seam, and the lock plate goes over that.
  Outlined(pm, s::Box({0, 0.3f}, {0.86f, 0.3f}, 0.22f), wood, rim, 0.07f);
  pm.Draw(s::Box({0, 0.0f}, {0.82f, 0.05f}), rim);
  for (const float x : {-0.5f, 0.5f}) {
    pm.Draw(s::Box({x, -0.34f}, {0.09f, 0.44f}), band);
    pm.Draw(s::Box({x, 0.3f}, {0.09f, 0.28f}), band);
  }
  Outlined(pm, s::Box({0, -0.02f}, {0.15f, 0.18f}, 0.05f), band, rim, 0.05f);
  pm.Draw(s::Circle({0, 0.0f}, 0.05f), rim);
  pm.Draw(s::Capsule({-0.62f, 0.42f}, {-0.3f, 0.5f}, 0.05f), Hex(0xFFFFFF, 0.45f));
}

void AdIcon(Pixmap& pm) {
  Outlined(pm, s::Box({}, {0.86f, 0.62f}, 0.18f), ThreeStop(Hex(0xC49BFF), Hex(0x8E5CF2), Hex(0x5E32C8), 0.7f), Hex(0x2A1260), 0.07f);
  pm.Draw(s::Offset(s::Polygon({{-0.22f, -0.3f}, {0.36f, 0}, {-0.22f, 0.3f}}), 0.05f), Color::White());
}

// ---- round badges of the screens' buttons: a coloured disc with a white glyph ----------------
// "_off" shows the glyph struck through on grey (a switch that is off), "_on" adds a green tick
// in the lower right (a switch that is on), "_down" is the pressed picture.

struct BadgeColors {
  unsigned top, mid, bottom, rim;
};

// A pressed badge has its disc and rim shaded to 0.8 and its gleam weakened. The glyph, the strike
// and the tick are PaintBadge's own and stay as bright as before.
void BadgeDisc(Pixmap& pm, const BadgeColors& b, bool pressed) {
  const float k = pressed ? 0.8f : 1.0f;
  const auto c = [k](unsigned rgb) { return Shade(Hex(rgb), k); };
  Outlined(pm, s::Circle({}, 0.9f), ThreeStop(c(b.top), c(b.mid), c(b.bottom), 0.9f), c(b.rim), 0.08f);
  pm.Draw(s::Capsule({-0.42f, 0.52f}, {-0.1f, 0.66f}, 0.07f), Hex(0xFFFFFF, pressed ? 0.25f : 0.45f));
}

// The wider dark stroke leaves an edge of 0.05 round the white one; without it the strike would
// merge with the white glyph it crosses.
void Strike(Pixmap& pm) {
  pm.Draw(s::Capsule({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.13f), Hex(0x9E1B1B));
  pm.Draw(s::Capsule({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.08f), Color::White());
}

// The glyph functions return a shape and draw nothing, because PaintBadge needs each shape twice,
// for the shadow and for the white symbol.
Sdf PauseGlyph() { return s::Union(s::Box({-0.2f, 0}, {0.1f, 0.4f}, 0.05f), s::Box({0.2f, 0}, {0.1f, 0.4f}, 0.05f)); }

Sdf PlayGlyph() { return s::Offset(s::Polygon({{-0.22f, -0.36f}, {0.4f, 0}, {-0.22f, 0.36f}}), 0.06f); }

// Three bars on a common base line: centre minus half height is -0.40 for each, and the tops rise
// from 0 through 0.30 to 0.56. A new height needs a new centre too.
Sdf RecordsGlyph() {
  return s::Union(s::Union(s::Box({-0.3f, -0.2f}, {0.1f, 0.2f}, 0.03f), s::Box({0, -0.05f}, {0.1f, 0.35f}, 0.03f)),
                  s::Box({0.3f, 0.08f}, {0.1f, 0.48f}, 0.03f));
}

Sdf RankGlyph() {
  Sdf cup = s::Intersect(s::Circle({0, 0.28f}, 0.36f), [](Vec2 p) { return p.y - 0.38f; });
  cup = s::Union(cup, s::Ring(s::Circle({-0.34f, 0.16f}, 0.13f), 0.045f));
  cup = s::Union(cup, s::Ring(s::Circle({0.34f, 0.16f}, 0.13f), 0.045f));
  cup = s::Union(cup, s::Box({0, -0.18f}, {0.06f, 0.14f}));
  return s::Union(cup, s::Box({0, -0.38f}, {0.26f, 0.08f}, 0.03f));
}

Sdf HomeGlyph() {
  const Sdf roof = s::Offset(s::Polygon({{-0.55f, 0.02f}, {0, 0.5f}, {0.55f, 0.02f}}), 0.04f);
  // The doorway reaches down to -0.54, past the wall's foot at -0.52, so it is open at the bottom
  // and the disc shows through it.
  const Sdf body = s::Subtract(s::Box({0, -0.24f}, {0.34f, 0.28f}, 0.04f), s::Box({0, -0.34f}, {0.1f, 0.2f}, 0.03f));
  return s::Union(roof, body);
}

Sdf ReplayGlyph() {
  // The triangle from the centre opens the ring between about 4 and 45 degrees; the arrow head is
  // then added at the upper end of that gap.
  const Sdf arc = s::Subtract(s::Ring(s::Circle({}, 0.38f), 0.09f), s::Polygon({{0, 0}, {0.7f, 0.7f}, {0.7f, 0.05f}}));
  return s::Union(arc, s::Polygon({{0.12f, 0.58f}, {0.5f, 0.3f}, {0.1f, 0.16f}}));
}

Sdf ShareGlyph() {
  Sdf g = s::Union(s::Circle({-0.34f, 0}, 0.15f), s::Circle({0.3f, 0.34f}, 0.15f));
  g = s::Union(g, s::Circle({0.3f, -0.34f}, 0.15f));
  g = s::Union(g, s::Capsule({-0.34f, 0}, {0.3f, 0.34f}, 0.06f));
  return s::Union(g, s::Capsule({-0.34f, 0}, {0.3f, -0.34f}, 0.06f));
}

Sdf SoundGlyph() {
  const Sdf speaker = s::Union(s::Box({-0.32f, 0}, {0.12f, 0.16f}, 0.03f),
                               s::Polygon({{-0.26f, 0.1f}, {0.04f, 0.38f}, {0.04f, -0.38f}, {-0.26f, -0.1f}}));
  // Whole rings round the speaker's mouth, cut down to a wedge that opens to the right, so that
  // two arcs remain.
  const Sdf waves = s::Intersect(s::Union(s::Ring(s::Circle({0.04f, 0}, 0.26f), 0.05f),
                                          s::Ring(s::Circle({0.04f, 0}, 0.44f), 0.05f)),
                                 s::Polygon({{0.12f, 0}, {0.8f, 0.62f}, {0.8f, -0.62f}}));
  return s::Union(speaker, waves);
}

Sdf MusicGlyph() {
  Sdf g = s::Union(s::Circle({-0.22f, -0.3f}, 0.15f), s::Circle({0.3f, -0.22f}, 0.15f));
  g = s::Union(g, s::Box({-0.1f, 0.06f}, {0.045f, 0.36f}));
  g = s::Union(g, s::Box({0.42f, 0.14f}, {0.045f, 0.36f}));
  return s::Union(g, s::Offset(s::Polygon({{-0.1f, 0.34f}, {0.42f, 0.46f}, {0.42f, 0.32f}, {-0.1f, 0.2f}}), 0.04f));
}

Sdf VibrationGlyph() {
  // The screen is cut out of the phone, so the disc shows through. The outer pair of lines is
  // shorter than the inner one, 0.12 against 0.22 to each side, like a shake dying away.
  const Sdf phone = s::Subtract(s::Box({}, {0.2f, 0.4f}, 0.07f), s::Box({0, 0.02f}, {0.12f, 0.28f}, 0.02f));
  Sdf g = s::Union(phone, s::Capsule({-0.4f, 0.22f}, {-0.4f, -0.22f}, 0.045f));
  g = s::Union(g, s::Capsule({0.4f, 0.22f}, {0.4f, -0.22f}, 0.045f));
  g = s::Union(g, s::Capsule({-0.56f, 0.12f}, {-0.56f, -0.12f}, 0.04f));
  return s::Union(g, s::Capsule({0.56f, 0.12f}, {0.56f, -0.12f}, 0.04f));
}

// Badge icons by name; false for a name that is not a badge.
bool PaintBadge(Pixmap& pm, std::string name) {
  bool pressed = false, off = false;
  // Cuts the suffix off `name` and tells whether it was there; this is why PaintBadge takes its
  // own copy of the string. A name that is nothing but the suffix is left alone, so the base never
  // becomes empty.
  const auto strip = [&name](const std::string& suffix) {
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    name.resize(name.size() - suffix.size());
    return true;
  };
  // "_down" comes last in a name and must go first: "sound_off_down" becomes "sound_off" and then
  // "sound", with pressed and off both set. A name is tested for "_on" only when it had no "_off".
  pressed = strip("_down");
  off = strip("_off");
  const bool on = !off && strip("_on");
  struct Entry {
    BadgeColors badge;
    Sdf (*glyph)();
  };
  static const std::map<std::string, Entry> badges = {
      {"pause_round", {{0xFFC069, 0xFF8A3D, 0xE0601A, 0x7A2E05}, PauseGlyph}},
      {"play_round", {{0x8BEA8F, 0x3CC45A, 0x249A3E, 0x17602A}, PlayGlyph}},
      {"records", {{0x8FD8FF, 0x2FA8F0, 0x1976D2, 0x0D3C78}, RecordsGlyph}},
      {"rank", {{0xFFE27A, 0xFFC21F, 0xE0900C, 0x7A4A00}, RankGlyph}},
      {"home", {{0xFFC069, 0xFF8A3D, 0xE0601A, 0x7A2E05}, HomeGlyph}},
      {"replay", {{0x8BEA8F, 0x3CC45A, 0x249A3E, 0x17602A}, ReplayGlyph}},
      {"share", {{0xC49BFF, 0x8E5CF2, 0x5E32C8, 0x2A1260}, ShareGlyph}},
      {"sound", {{0x8FD8FF, 0x2FA8F0, 0x1976D2, 0x0D3C78}, SoundGlyph}},
      {"music", {{0xFF9AC8, 0xF0559F, 0xC02A78, 0x5E0A36}, MusicGlyph}},
      {"vibration", {{0x8BEA8F, 0x3CC45A, 0x249A3E, 0x17602A}, VibrationGlyph}},
  };
  const auto it = badges.find(name);
  // Nothing has been drawn yet at this point, so PaintIcon can still paint its fallback on a clean
  // pixmap.
  if (it == badges.end()) return false;
  BadgeColors b = it->second.badge;
  // Grey replaces the badge's own colours, the rim included; a pressed switch that is off is then
  // darkened from this grey.
  if (off) b = {0xD5D9E0, 0xA9B0BC, 0x7D8594, 0x3A404C};
  BadgeDisc(pm, b, pressed);
  const Sdf glyph = it->second.glyph();
  // The same shape in faint black, 0.04 lower, lifts the white glyph off the light upper part of
  // the disc.
  pm.Draw(s::Move(glyph, {0, -0.04f}), Hex(0x000000, 0.25f));
  pm.Draw(glyph, Color::White());
  if (off) Strike(pm);
  if (on) {
    // The tick goes last, over disc and glyph. Its disc reaches 0.62 + 0.3 + 0.06 = 0.98 to the
    // right and downwards, so it cannot grow much before the sprite's edge cuts it.
    Outlined(pm, s::Circle({0.62f, -0.62f}, 0.3f), Hex(0x3CC45A), Hex(0x17602A), 0.06f);
    pm.Draw(s::Union(s::Capsule({0.5f, -0.62f}, {0.59f, -0.71f}, 0.055f), s::Capsule({0.59f, -0.71f}, {0.76f, -0.52f}, 0.055f)),
            Color::White());
  }
  return true;
}

// Round badge icons: a coloured disc with a white symbol.
void Badge(Pixmap& pm, unsigned top, unsigned mid, unsigned low, unsigned outline) {
  // The disc for the painters that follow, which draw their glyph on top. Unlike BadgeDisc it has
  // no gleam and no pressed state.
  Outlined(pm, s::Circle({}, 0.88f), ThreeStop(Hex(top), Hex(mid), Hex(low), 0.9f), Hex(outline), 0.08f);
}

void Music(Pixmap& pm) {
  Badge(pm, 0xC49BFF, 0x8E5CF2, 0x5E32C8, 0x2A1260);
  const Sdf note = s::Union(s::Union(s::Circle({-0.26f, -0.3f}, 0.17f), s::Circle({0.3f, -0.2f}, 0.17f)),
                            s::Union(s::Box({-0.13f, 0.08f}, {0.045f, 0.38f}), s::Box({0.43f, 0.18f}, {0.045f, 0.38f})));
  pm.Draw(s::Union(note, s::Polygon({{-0.17f, 0.4f}, {0.47f, 0.52f}, {0.47f, 0.38f}, {-0.17f, 0.26f}})), Color::White());
}

void Sound(Pixmap& pm) {
  Badge(pm, 0x9BE3FF, 0x2FA8F0, 0x1976D2, 0x0D3C78);
  pm.Draw(s::Union(s::Box({-0.36f, 0}, {0.12f, 0.16f}, 0.03f), s::Polygon({{-0.3f, 0.14f}, {0.02f, 0.42f}, {0.02f, -0.42f}, {-0.3f, -0.14f}})),
          Color::White());
  // Only the part of each ring right of x = 0.1 is kept, which turns the two rings into sound
  // waves leaving the speaker.
  for (const float r : {0.26f, 0.46f})
    pm.Draw(s::Intersect(s::Ring(s::Circle({0.02f, 0}, r), 0.05f), [](Vec2 p) { return 0.1f - p.x; }), Color::White());
}

void Vibrate(Pixmap& pm) {
  Badge(pm, 0xFFC58A, 0xFF8A3D, 0xD9601A, 0x6A2A00);
  pm.Draw(s::Ring(s::Box({}, {0.2f, 0.36f}, 0.08f), 0.05f), Color::White());
  pm.Draw(s::Box({0, -0.26f}, {0.05f, 0.03f}), Color::White());
  for (const float side : {-1.0f, 1.0f}) {
    pm.Draw(s::Capsule({side * 0.36f, 0.16f}, {side * 0.36f, -0.16f}, 0.04f), Color::White());
    pm.Draw(s::Capsule({side * 0.5f, 0.1f}, {side * 0.5f, -0.1f}, 0.04f), Color::White());
  }
}

void Bell(Pixmap& pm) {
  Badge(pm, 0xFFE98A, 0xFFC82E, 0xE09410, 0x6A4000);
  // The dome is the circle's part above y = 0 and the flared skirt starts at y = 0.02, so they
  // overlap a little and no gap shows between them.
  const Sdf bell = s::Union(s::Intersect(s::Circle({0, 0.02f}, 0.36f), [](Vec2 p) { return -p.y - 0.0f; }),
                            s::Polygon({{-0.36f, 0.02f}, {0.36f, 0.02f}, {0.46f, -0.3f}, {-0.46f, -0.3f}}));
  pm.Draw(s::Union(bell, s::Union(s::Circle({0, -0.4f}, 0.1f), s::Circle({0, 0.42f}, 0.07f))), Color::White());
}

void Home(Pixmap& pm) {
  Badge(pm, 0x9BE3FF, 0x2FA8F0, 0x1976D2, 0x0D3C78);
  const Sdf house = s::Union(s::Polygon({{0, 0.5f}, {0.52f, 0.04f}, {-0.52f, 0.04f}}), s::Box({0, -0.22f}, {0.34f, 0.28f}));
  pm.Draw(s::Subtract(house, s::Box({0, -0.3f}, {0.1f, 0.2f})), Color::White());
}

void Retry(Pixmap& pm) {
  Badge(pm, 0x8BEA8F, 0x3CC45A, 0x249A3E, 0x17602A);
  const Sdf arc = s::Subtract(s::Ring(s::Circle({}, 0.42f), 0.09f), s::Polygon({{0, 0}, {0.2f, 0.7f}, {0.7f, 0.7f}, {0.7f, 0.2f}}));
  pm.Draw(arc, Color::White());
  pm.Draw(s::Polygon({{0.14f, 0.58f}, {0.46f, 0.42f}, {0.16f, 0.22f}}), Color::White());
}

void Share(Pixmap& pm) {
  Badge(pm, 0x9BE3FF, 0x2FA8F0, 0x1976D2, 0x0D3C78);
  const Vec2 a{0.3f, 0.36f}, b{-0.3f, 0}, c{0.3f, -0.36f};
  pm.Draw(s::Union(s::Capsule(a, b, 0.05f), s::Capsule(b, c, 0.05f)), Color::White());
  for (const Vec2 p : {a, b, c}) pm.Draw(s::Circle(p, 0.15f), Color::White());
}

void Info(Pixmap& pm) {
  Badge(pm, 0x9BE3FF, 0x2FA8F0, 0x1976D2, 0x0D3C78);
  pm.Draw(s::Union(s::Circle({0, 0.36f}, 0.1f), s::Box({0, -0.14f}, {0.09f, 0.3f}, 0.04f)), Color::White());
}

void Back(Pixmap& pm) {
  Badge(pm, 0xF4F6F8, 0xB8C2CC, 0x7B8794, 0x37474F);
  pm.Draw(s::Union(s::Capsule({-0.3f, 0}, {0.36f, 0}, 0.1f),
                   s::Union(s::Capsule({-0.34f, 0}, {-0.04f, 0.3f}, 0.1f), s::Capsule({-0.34f, 0}, {-0.04f, -0.3f}, 0.1f))),
          Color::White());
}

// The ranking's podium: three joined steps, the winner's in the middle under a star. Records
// keep the bar chart; a podium stands on one base and reads as places, not as figures.
Sdf PodiumSteps(float k) {
  // k scales the steps about the origin, but the corner rounding stays at 0.03. The three boxes
  // touch at x = 0.2k and -0.2k and share the base line -0.54k, with tops at 0.14k in the middle,
  // -0.06k on the left and -0.22k on the right.
  Sdf steps = s::Box({0, -0.2f * k}, {0.2f * k, 0.34f * k}, 0.03f);
  steps = s::Union(steps, s::Box({-0.4f * k, -0.3f * k}, {0.2f * k, 0.24f * k}, 0.03f));
  return s::Union(steps, s::Box({0.4f * k, -0.38f * k}, {0.2f * k, 0.16f * k}, 0.03f));
}

void Rank(Pixmap& pm) {
  Badge(pm, 0xFFE98A, 0xFFC82E, 0xE09410, 0x6A4000);
  pm.Draw(PodiumSteps(1), Color::White());
  pm.Draw(s::Star({0, 0.36f}, 0.2f, 0.09f, 5), Color::White());
}

void Podium(Pixmap& pm) {
  Outlined(pm, PodiumSteps(1.6f), ThreeStop(Hex(0xFFF3A0), Hex(0xFFC82E), Hex(0xE0900C), 0.9f), Hex(0x7A4A00), 0.08f);
  Outlined(pm, s::Star({0, 0.58f}, 0.3f, 0.13f, 5), Hex(0xFFF8D0), Hex(0x7A4A00), 0.07f);
}

void Calendar(Pixmap& pm) {
  Outlined(pm, s::Box({0, -0.08f}, {0.78f, 0.7f}, 0.14f), Hex(0xFFFFFF), Hex(0x2B2B38), 0.08f);
  // The red header is the page's own box cut to the part above y = 0.3, so it follows the rounded
  // corners; the box must stay equal to the one above.
  pm.Draw(s::Intersect(s::Box({0, -0.08f}, {0.78f, 0.7f}, 0.14f), [](Vec2 p) { return 0.3f - p.y; }), Hex(0xF2544B));
  // Six day marks in two rows of three: i % 3 is the column and i / 3 the row, so i = 4 lands at x
  // 0, y -0.39.
  for (int i = 0; i < 6; ++i)
    pm.Draw(s::Box({-0.42f + 0.42f * (i % 3), -0.05f - 0.34f * (i / 3)}, {0.13f, 0.11f}, 0.03f), Hex(0xB8C2CC));
  for (const float x : {-0.36f, 0.36f}) pm.Draw(s::Capsule({x, 0.5f}, {x, 0.76f}, 0.07f), Hex(0x2B2B38));
}

void Clock(Pixmap& pm) {
  Outlined(pm, s::Circle({}, 0.86f), Hex(0xFFFFFF), Hex(0x2B2B38), 0.09f);
  pm.Draw(s::Ring(s::Circle({}, 0.72f), 0.04f), Hex(0x4F8DF5));
  pm.Draw(s::Union(s::Capsule({}, {0, 0.48f}, 0.06f), s::Capsule({}, {0.32f, -0.12f}, 0.06f)), Hex(0x2B2B38));
  pm.Draw(s::Circle({}, 0.09f), Hex(0xF2544B));
}

void SwitchOn(Pixmap& pm) {
  // A corner radius equal to the half height makes the ends round. The knob's centre, 0.46, is
  // also the centre of that end (0.92 - 0.46), so the track shows 0.10 wide all round it.
  // SwitchOff mirrors this.
  Outlined(pm, s::Box({}, {0.92f, 0.46f}, 0.46f), ThreeStop(Hex(0x8BEA8F), Hex(0x3CC45A), Hex(0x249A3E), 0.5f), Hex(0x17602A), 0.06f);
  pm.Draw(s::Circle({0.46f, 0}, 0.36f), Color::White());
}

void SwitchOff(Pixmap& pm) {
  Outlined(pm, s::Box({}, {0.92f, 0.46f}, 0.46f), ThreeStop(Hex(0xD0D5DC), Hex(0xB0B8C4), Hex(0x8A94A3), 0.5f), Hex(0x4A5260), 0.06f);
  pm.Draw(s::Circle({-0.46f, 0}, 0.36f), Color::White());
}

void Off(Pixmap& pm) {
  // A crossing-out stroke laid over another icon.
  pm.Draw(s::Capsule({-0.6f, 0.6f}, {0.6f, -0.6f}, 0.13f), Hex(0x6D1010));
  pm.Draw(s::Capsule({-0.6f, 0.6f}, {0.6f, -0.6f}, 0.08f), Hex(0xF2544B));
}

void PaintIcon(Pixmap& pm, const std::string& name) {
  using Fn = void (*)(Pixmap&);
  static const std::map<std::string, Fn> icons = {
      {"coin", Coin},   {"hammer", Hammer}, {"changer", Changer}, {"crown", Crown},   {"check", Check},
      {"hand", Hand},   {"star", StarIcon}, {"close", Close},     {"pause", Pause},   {"play", Play},
      {"trophy", Trophy}, {"gear", Gear},   {"lock", Lock},       {"plus", Plus},     {"heart", Heart},
      {"gift", Gift},   {"ad", AdIcon},     {"music", Music},     {"sound", Sound},   {"vibrate", Vibrate},
      {"bell", Bell},   {"home", Home},     {"retry", Retry},     {"share", Share},   {"info", Info},
      {"back", Back},   {"rank", Rank},     {"podium", Podium},     {"calendar", Calendar}, {"clock", Clock}, {"switch_on", SwitchOn},
      {"switch_off", SwitchOff}, {"off", Off},
  };
  // The result waits until the chest names have been tested, since those are worked out from the
  // name and are not in the table.
  const auto it = icons.find(name);
  // "chestN" and "chestN_open", N from 1 to 3.
  if (name.size() >= 6 && name.compare(0, 5, "chest") == 0 && name[5] >= '1' && name[5] <= '3' &&
      (name.size() == 6 || name.substr(6) == "_open")) {
    // "chest2_open" gives '2' - '1' = 1 for the tier, and being longer than six characters it is
    // drawn open. The length test in the condition comes first so that name[5] exists.
    Chest(pm, name[5] - '1', name.size() > 6);
    return;
  }
  // The table goes before the badges: "sound" draws Sound, while "sound_off" is not in the table
  // and reaches PaintBadge, which finds the base name and adds the strike. A name known to neither
  // gives a white box over the whole sprite.
  if (it != icons.end()) it->second(pm);
  else if (PaintBadge(pm, name)) return;
  else pm.Draw(s::Box({}, {pm.halfX(), pm.halfY()}), Color::White());
}

// ---- avatars and level icons ------------------------------------------------------------------

void Avatar(Pixmap& pm, int n) {
  const Sdf disc = s::Circle({}, 0.97f);
  // Steps of 137.5 degrees keep neighbouring numbers apart in hue: 0, 1 and 2 give 200, 337.5 and
  // 475, which wraps to 115. n must not be negative, as it also indexes the tables below.
  const Color bg = Hsv(n * 137.5f + 200, 0.45f, 0.95f);
  pm.Draw(disc, ThreeStop(Shade(bg, 1.15f), bg, Shade(bg, 0.85f), 1));
  auto inside = [&disc](Sdf shape) { return s::Intersect(shape, disc); };
  static const unsigned skins[] = {0xFFDBB4, 0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524};
  static const unsigned hairs[] = {0x2C1B10, 0x6B4423, 0xE6BE8A, 0xB55239, 0x151515, 0x8E8E9E};
  const Color skin = Hex(skins[n % 5]);
  // Skin changes with each n and hair after every fifth, so a pair comes back after 30. Face and
  // mouth go by n % 3 and n % 4: number 7 has the third skin, the second hair colour, the bun and
  // the laughing mouth.
  const Color hair = Hex(hairs[(n / 5) % 6]);
  const Color shirt = Hsv(n * 67.0f, 0.6f, 0.85f);
  // The shoulders are the top of a big circle that peaks at y = -0.5; the rest is clipped to the
  // disc. Shirt and neck come before the face, which covers the neck's upper end.
  pm.Draw(inside(s::Circle({0, -1.32f}, 0.82f)), shirt);
  pm.Draw(s::Box({0, -0.6f}, {0.14f, 0.16f}), Shade(skin, 0.9f));
  const Vec2 face{0, -0.05f};
  pm.Draw(s::Circle(face, 0.5f), skin);
  // Hair is a circle slightly larger than the head, drawn over it and cut to the part above the
  // brow, so it stands out a little at the edge. Style 1 slants the cut with x and adds a bun; the
  // last style adds long hair at the sides.
  switch (n % 3) {
    case 0:
      pm.Draw(s::Intersect(s::Circle(face, 0.54f), [](Vec2 p) { return 0.12f - p.y; }), hair);
      break;
    case 1:
      pm.Draw(s::Intersect(s::Circle(face, 0.55f), [](Vec2 p) { return 0.18f - p.y + 0.3f * p.x; }), hair);
      pm.Draw(s::Circle({0, 0.58f}, 0.17f), hair);
      break;
    default:
      pm.Draw(s::Intersect(s::Circle(face, 0.55f), [](Vec2 p) { return 0.15f - p.y; }), hair);
      // The paint is clear in the middle of the box, so only the two strands between 0.42 and 0.56
      // from the centre show and the face stays visible.
      pm.Draw(inside(s::Box({0, -0.2f}, {0.56f, 0.32f}, 0.1f)), [&](Vec2 p) {
        return std::fabs(p.x) > 0.42f ? hair : Color::Clear();
      });
      break;
  }
  const Color eye = Hex(0x2B1E16);
  pm.Draw(s::Circle({-0.19f, -0.02f}, 0.065f), eye);
  pm.Draw(s::Circle({0.19f, -0.02f}, 0.065f), eye);
  pm.Draw(s::Circle({-0.3f, -0.18f}, 0.08f), Hex(0xFF8A80, 0.45f));
  pm.Draw(s::Circle({0.3f, -0.18f}, 0.08f), Hex(0xFF8A80, 0.45f));
  // Four mouths: a smile, which is the part of a ring below y = -0.17, a round open mouth, a
  // straight line, and a laughing half disc.
  switch (n % 4) {
    case 0:
      pm.Draw(s::Intersect(s::Ring(s::Circle({0, -0.12f}, 0.16f), 0.035f), [](Vec2 p) { return p.y + 0.17f; }), eye);
      break;
    case 1:
      pm.Draw(s::Circle({0, -0.27f}, 0.08f), Hex(0x8A2A2A));
      break;
    case 2:
      pm.Draw(s::Capsule({-0.1f, -0.27f}, {0.1f, -0.27f}, 0.03f), eye);
      break;
    default:
      pm.Draw(s::Intersect(s::Circle({0, -0.2f}, 0.15f), [](Vec2 p) { return p.y + 0.2f; }), Hex(0x8A2A2A));
      break;
  }
  pm.Draw(s::Ring(disc, 0.025f), Hex(0xFFFFFF, 0.9f));
}

void LevelIcon(Pixmap& pm, int n) {
  static const unsigned tiers[5][3] = {{0xF3B27A, 0xCD7F32, 0x8B4F1F}, {0xF4F6F8, 0xB8C2CC, 0x7B8794},
                                       {0xFFF0A0, 0xFFC82E, 0xD98C0A}, {0xA8F0C6, 0x2ECC71, 0x168A4A},
                                       {0xD7B8FF, 0x9B59F6, 0x5B2AB8}};
  // Three grades to a tier and five tiers, so the icons repeat after 15. Level 10 has tier 10 / 3
  // = 3 and grade 10 % 3 + 1 = 2: the fourth colour set, with wings and two stars.
  const int tier = (n / 3) % 5, grade = n % 3 + 1;
  const Color top = Hex(tiers[tier][0]), mid = Hex(tiers[tier][1]), low = Hex(tiers[tier][2]);
  const Sdf shield = s::Offset(s::Polygon({{-0.72f, 0.78f}, {0.72f, 0.78f}, {0.76f, 0.05f}, {0, -0.9f}, {-0.76f, 0.05f}}), 0.06f);
  // The wings come before the shield, which hides their inner ends. Multiplying by side mirrors
  // one outline to both sides.
  if (tier >= 3) {  // wings for the top tiers
    for (const float side : {-1.0f, 1.0f})
      Outlined(pm, s::Polygon({{side * 0.55f, 0.55f}, {side * 1.0f, 0.85f}, {side * 0.98f, 0.2f}, {side * 0.5f, -0.25f}}),
               Shade(mid, 1.3f), Shade(low, 0.6f), 0.06f);
  }
  Outlined(pm, shield, ThreeStop(top, mid, low, 0.9f), Shade(low, 0.55f), 0.08f);
  pm.Draw(s::Ring(s::Offset(shield, -0.14f), 0.04f), WithAlpha(Shade(top, 1.3f), 0.8f));
  for (int i = 0; i < grade; ++i) {
    // Centres the row whatever its length, 0.4 apart: two stars stand at -0.2 and 0.2, three at
    // -0.4, 0 and 0.4. The middle one of three is raised by 0.14 to form an arch.
    const float x = (i - (grade - 1) / 2.0f) * 0.4f;
    const Vec2 at{x, 0.12f + (grade == 3 && i == 1 ? 0.14f : 0.0f)};
    Outlined(pm, s::Star(at, 0.18f, 0.08f, 5), Hex(0xFFFFFF), Shade(low, 0.6f), 0.04f);
  }
}

// The particles are white and differ only in shape and alpha. A name that is not listed gets the
// soft dot of the last branch.
void PaintParticle(Pixmap& pm, const std::string& name) {
  if (name == "glow") {
    pm.Draw(s::Circle({}, 1), [](Vec2 p) {
      // The alpha falls with the square of the distance left to the rim: 1 in the centre, 0.25
      // halfway out and 0 at the edge, so no border is seen.
      const float t = std::max(0.0f, 1 - p.Length());
      return WithAlpha(Color::White(), t * t);
    });
  } else if (name == "star") {
    pm.Draw(s::Star({}, 0.95f, 0.42f, 5), Color::White());
  } else if (name == "spark") {
    pm.Draw(s::Star({}, 1.0f, 0.18f, 4), Color::White());
    pm.Draw(s::Circle({}, 0.5f), WithAlpha(Color::White(), 0.5f), 0.3f);
  } else if (name == "square") {
    pm.Draw(s::Box({}, {0.8f, 0.8f}, 0.15f), Color::White());
  } else if (name == "ring") {
    pm.Draw(s::Ring(s::Circle({}, 0.8f), 0.12f), Color::White());
  } else if (name == "spinner") {
    // Three quarters of a ring, its tail fading out: turned, it reads as busy.
    const Sdf arc = s::Subtract(s::Ring(s::Circle({}, 0.78f), 0.14f), s::Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    pm.Draw(arc, [](Vec2 p) {
      // atan2 jumps from 0.5 to -0.5 on the left side; adding one turn to the negative half makes
      // the run along the arc continuous. At 180 degrees along is 0.5, which gives alpha 0.25 +
      // 0.75 / 3 = 0.5.
      const float turn = std::atan2(p.y, p.x) / 6.2831853f;  // -0.5 .. 0.5, gap from 0 to 0.25
      const float along = turn < 0 ? turn + 1 : turn;       // 0.25 .. 1 across the arc
      return WithAlpha(Color::White(), 0.25f + 0.75f * (along - 0.25f) / 0.75f);
    });
    // A round cap on the bright end of the arc, where the alpha has reached 1, so that the cap and
    // the arc meet without a step.
    pm.Draw(s::Circle({0.78f, 0}, 0.14f), Color::White());
  } else if (name == "hex") {
    pm.Draw(s::Hexagon({1, 0.866f}, 0.1f), Color::White());
  } else {  // dot
    pm.Draw(s::Circle({}, 0.8f), Color::White(), 0.12f);
  }
}

void PaintBackground(Pixmap& pm) {
  const float hy = pm.halfY(), hx = pm.halfX();
  // The box is one unit larger than the canvas on each side, which keeps its smoothed edge outside
  // the picture.
  pm.Draw(s::Box({}, {hx + 1, hy + 1}), VerticalGradient(Hex(0x4B3AA8), Hex(0x1C1B4D), hy, -hy));
  pm.Draw(s::Circle({0, hy * 0.9f}, hx * 1.2f), Hex(0xFFFFFF, 0.05f), hx * 0.6f);
  // Six faint discs, one in the middle of each sixth of the width, at heights that repeat every
  // three: 0.6, 0.25 and -0.1 of hy.
  for (int i = 0; i < 6; ++i) {
    const float x = -hx + (i + 0.5f) * (2 * hx / 6), y = hy * (0.6f - 0.35f * (i % 3));
    pm.Draw(s::Circle({x, y}, 0.12f * hx), Hex(0xFFFFFF, 0.03f), 0.05f * hx);
  }
}

}  // namespace

namespace {

bool IsRoundIcon(const std::string& name) {
  static const char* const round[] = {"coin", "changer", "check", "close", "plus", "gear",
                                      "pause_round", "play_round", "records", "home", "replay", "share",
                                      "sound", "music", "vibration", "rank"};
  // Switch pictures carry suffixes ("sound_off_down"); the picture is the base name's.
  const std::string base = name.substr(0, name.find('_'));
  // The full name is compared as well as the base, because "pause_round" and "play_round" have an
  // underscore of their own and would be cut to "pause" and "play".
  for (const char* n : round)
    if (name == n || base == n) return true;
  return false;
}

}  // namespace

// These two kinds belong to PaintNineSlice; PaintSprite has no case for them and would give a
// plain white box.
bool IsNineSlice(const Recipe& r) { return r.kind == Kind::Panel || r.kind == Kind::Button; }

void NineSliceMetrics(const Recipe& r, engine::Vec2 size, float& corner, float& lip) {
  lip = r.kind == Kind::Button ? 9.0f : 0.0f;
  if (r.variant == "pill") corner = std::min(size.x, size.y) / 2;
  else if (r.variant == "small") corner = 16;
  else corner = r.kind == Kind::Button ? 26 : 34;
  // The limit keeps opposite corners from overlapping, with the lip's height taken off first. A
  // pill button of 200 by 40 asks for 20 but gets (40 - 9) / 2 = 15.5. Taking the maximum last
  // holds the corner at 1 or more even for a tiny size.
  corner = std::max(1.0f, std::min({corner, size.x / 2, (size.y - lip) / 2}));
}

ShadowStyle ShadowOf(const Recipe& r) {
  switch (r.kind) {
    case Kind::HexBlock: return {true, 5, 4, 0.32f};
    case Kind::Digit: return {true, 4, 4, 0.35f};
    // A frame is only an outline, and the shadow picture is a filled box that would darken its
    // open middle.
    case Kind::Panel: return r.variant == "frame" ? ShadowStyle{} : ShadowStyle{true, 14, 8, 0.35f};
    case Kind::Button: return {true, 6, 5, 0.3f};
    // The icon shadow is a soft disc: only round icons get one (a disc under a crown or a heart
    // reads as a grey blob on a light panel).
    case Kind::Icon: return IsRoundIcon(r.variant) && r.variant != "pause" && r.variant != "play" && r.variant != "off" ? ShadowStyle{true, 4, 3, 0.25f} : ShadowStyle{};
    case Kind::Avatar:
    case Kind::LevelIcon: return {true, 4, 3, 0.25f};
    default: return {};
  }
}

// w and h are pixels, while the painters work in the pixmap's own units. The cell, block and
// background painters read halfX and halfY and so adapt to oblong sprites; icons, avatars and
// particles are laid out in the square -1..1.
Pixmap PaintSprite(const Recipe& r, int w, int h) {
  Pixmap pm(w, h);
  switch (r.kind) {
    case Kind::HexEmpty: PaintEmptyCell(pm); break;
    case Kind::HexBlock: PaintBlock(pm, r.index); break;
    case Kind::HexGhost: PaintGhostCell(pm); break;
    case Kind::Icon: PaintIcon(pm, r.variant); break;
    case Kind::Avatar: Avatar(pm, r.index); break;
    case Kind::LevelIcon: LevelIcon(pm, r.index); break;
    case Kind::Circle: pm.Draw(s::Circle({}, 1), Color::White()); break;
    case Kind::Ring: pm.Draw(s::Ring(s::Circle({}, 0.9f), 0.09f), Color::White()); break;
    case Kind::Dot: pm.Draw(s::Circle({}, 0.8f), Color::White(), 0.15f); break;
    case Kind::AimDot:
      // A white ring between dark outlines, hollow for the block's colour inside: readable on
      // light blocks and on the dark board alike.
      pm.Draw(s::Ring(s::Circle({}, 0.68f), 0.28f), Hex(0x161033), 0.08f);
      pm.Draw(s::Ring(s::Circle({}, 0.68f), 0.17f), Color::White(), 0.06f);
      break;
    case Kind::Glow:
      pm.Draw(s::Circle({}, 1), [](Vec2 p) {
        const float t = std::max(0.0f, 1 - p.Length());
        return WithAlpha(Color::White(), t * t);
      });
      break;
    case Kind::Background: PaintBackground(pm); break;
    case Kind::Particle: PaintParticle(pm, r.variant); break;
    default: pm.Draw(s::Box({}, {pm.halfX() + 1, pm.halfY() + 1}), Color::White()); break;
  }
  return pm;
}

Pixmap PaintNineSlice(const Recipe& r, int corner, int lip, NineSlice& slices) {
  // The picture is two corners plus two pixels in the middle that can be stretched to any length.
  // A corner of 26 with a lip of 9 gives 54 by 63.
  const int w = 2 * corner + 2, h = 2 * corner + 2 + lip;
  Pixmap pm(w, h);
  const float u = pm.unit();
  const Vec2 half{w / (2 * u), h / (2 * u)};
  // u is pixels per unit, so these turn pixel measures into the units the shapes use; px is one
  // pixel.
  const float cr = corner / u, lp = lip / u, px = 1 / u;
  // Borders in pixels. The last is larger because the lip lies at the bottom and must not be
  // stretched.
  slices = {corner, corner, corner, corner + lip};
  static const std::map<std::string, unsigned> presets = {
      {"green", 0x4CD964}, {"blue", 0x3FA2F7}, {"orange", 0xFF9F1C}, {"red", 0xF2544B},
      {"purple", 0x9B5CF6}, {"grey", 0xB0B8C4}, {"yellow", 0xFFD23F}};
  if (r.kind == Kind::Button) {
    const auto it = presets.find(r.variant);
    // A variant without a preset, "pill" for one, gets a white face on a grey side.
    const Color face = it != presets.end() ? Hex(it->second) : Hex(0xFFFFFF);
    const Color side = it != presets.end() ? Shade(face, 0.7f) : Hex(0xB9BECB);
    // Three boxes from back to front: rim, side and face. At the top and the sides one pixel of
    // rim stays in view. At the bottom, with a lip of 9, the rim shows for 10 pixels, then the
    // side for 4.5, and the face begins 14.5 pixels up.
    pm.Draw(s::Box({}, half, cr), Shade(side, 0.85f));
    pm.Draw(s::Box({0, lp / 2}, {half.x - px, half.y - lp / 2 - px}, cr - px), side);
    pm.Draw(s::Box({0, lp / 2 + lp / 4}, {half.x - px, half.y - lp / 2 - lp / 4 - px}, cr - px), face);
    // A soft highlight along the top edge.
    pm.Draw(s::Box({0, half.y - cr * 0.45f - px}, {half.x - cr * 0.6f, std::max(cr * 0.16f, px)}, cr * 0.16f),
            WithAlpha(Color::White(), 0.45f));
    return pm;
  }
  if (r.variant == "frame") {
    pm.Draw(s::Ring(s::Box({}, {half.x - 3 * px, half.y - 3 * px}, cr - 3 * px), 2.5f * px), Color::White());
    return pm;
  }
  pm.Draw(s::Box({}, half, cr), Hex(0xFFFFFF));
  // A thin, faint dark line just inside the edge sets a white panel off from a light ground. The
  // corner can be as small as one pixel, and the max keeps the inset radius from going below zero.
  pm.Draw(s::Ring(s::Box({}, {half.x - 1.5f * px, half.y - 1.5f * px}, std::max(cr - 1.5f * px, 0.0f)), 0.75f * px),
          Hex(0x000000, 0.06f));
  return pm;
}

Pixmap PaintNineSliceShadow(int corner, int m, float alpha, NineSlice& slices) {
  // The blur margin m belongs to the fixed border, or stretching would smear the soft edge. Corner
  // 34 with m 14 gives borders of 48 and a picture 98 wide, in which the 70-pixel box leaves 14
  // free on each side.
  const int c = corner + m;
  const int w = 2 * c + 2;
  Pixmap pm(w, w);
  const float u = pm.unit();
  const float half = (corner + 1) / u;
  pm.Draw(s::Box({}, {half, half}, corner / u), WithAlpha(Color::Black(), alpha), m / u);
  slices = {c, c, c, c};
  return pm;
}

}  // namespace desktop
