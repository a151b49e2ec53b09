// Text labels: the Korean font draws Hangul glyphs, the styles add ink, the fonts fall back.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/Offscreen.h"
#include "desktop/TextCache.h"

using desktop::TextRequest;

namespace {

struct Ink {
  long total = 0;      // summed alpha
  long signature = 0;  // alpha weighted by position: tells shapes apart
};

Ink InkOf(SDL_Surface* s) {
  Ink ink;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x) {
      const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch)[x];
      const long a = (p >> 24) & 0xFF;
      ink.total += a;
      ink.signature += a * ((x * 31 + y * 17) % 97);
    }
  SDL_FreeSurface(c);
  return ink;
}

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    out = std::make_unique<desktop::Offscreen>(64, 64);
    ASSERT_TRUE(out->ok());
    texts = &out->renderer().texts();
    ASSERT_TRUE(out->renderer().fonts().loaded(0)) << desktop::FontPath(0);
    ASSERT_TRUE(out->renderer().fonts().loaded(1)) << desktop::FontPath(1);
  }
  Ink Paint(const std::string& text, int font, int style = 0) {
    TextRequest r;
    r.text = text;
    r.px = 40;
    r.style = style;
    SDL_Surface* s = texts->Paint(r, font);
    EXPECT_NE(s, nullptr) << text;
    if (!s) return {};
    const Ink ink = InkOf(s);
    SDL_FreeSurface(s);
    return ink;
  }
  std::unique_ptr<desktop::Offscreen> out;
  desktop::TextCache* texts = nullptr;
};

}  // namespace

TEST_F(Text, KoreanFontDrawsHangulGlyphsNotBoxes) {
  // The English font has no Hangul: every syllable is the same missing-glyph box, so two
  // different words of the same length look alike. The Korean font tells them apart.
  const Ink tofuA = Paint("점수", 0), tofuB = Paint("블록", 0);
  EXPECT_EQ(tofuA.signature, tofuB.signature);
  const Ink a = Paint("점수", 1), b = Paint("블록", 1);
  EXPECT_GT(a.total, 0);
  EXPECT_NE(a.signature, b.signature);
  EXPECT_NE(a.signature, tofuA.signature);
}

TEST_F(Text, FallsBackToTheFontThatHasTheGlyphs) {
  TextRequest r;
  r.text = "최고 기록";
  r.font = 0;
  const auto* e = texts->Get(r);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->usedFont, 1);
  r.text = "Best 8192";
  EXPECT_EQ(texts->Get(r)->usedFont, 0);
  r.font = 1;
  EXPECT_EQ(texts->Get(r)->usedFont, 1) << "the Korean font has Latin letters too";
  r.text = "";
  EXPECT_EQ(texts->Get(r), nullptr);
}

TEST_F(Text, ShadowStylesAddDarkInkAroundTheGlyphs) {
  const Ink plain = Paint("2048", 0, 0);
  for (int style = 1; style <= 3; ++style) EXPECT_GT(Paint("2048", 0, style).total, plain.total * 1.05) << style;
}

// A label shrunk to one line (no wrap width) still breaks at its line breaks: two lines of
// glyphs, no missing-glyph box where the break is.
TEST_F(Text, LineBreakWithoutAWrapWidthStartsASecondLine) {
  TextRequest one, two;
  one.text = "AB";
  two.text = "AB\nAB";
  one.px = two.px = 40;
  SDL_Surface* a = texts->Paint(one, 0);
  SDL_Surface* b = texts->Paint(two, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_GE(b->h, a->h * 2 - 4);
  EXPECT_LE(b->w, a->w + 4);  // a box would widen the first line
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}
