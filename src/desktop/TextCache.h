#pragma once
// Text labels as textures: the two fonts (0 English, 1 Korean) through SDL_ttf, the four
// material styles, word wrap and shrink-to-fit, cached by everything that changes the picture.
//
// Glyphs are painted in the label's colour over a dark shadow or outline; the label's alpha is
// applied when drawn. (Painting the colour in, rather than tinting a white picture when drawn,
// lets the software renderer take its fast copy: tinting costs about four times as much.)
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace desktop {

// The font files: VORREL_FONT_EN / VORREL_FONT_KO, else Debian's DejaVu Sans Bold and
// Nanum Gothic Extra Bold (Nanum Gothic Bold without fonts-nanum-extra).
std::string FontPath(int font);

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool loaded(int font) const;
  // The font at a pixel size, with an outline of `outline` pixels (0 for none).
  TTF_Font* Get(int font, int px, int outline = 0);
  // True when the font has a glyph for every character of the UTF-8 text.
  bool Covers(int font, const std::string& utf8);

 private:
  std::vector<unsigned char> m_Data[2];
  std::map<std::tuple<int, int, int>, TTF_Font*> m_Open;
};

struct TextRequest {
  std::string text;
  int font = 0;
  int style = 0;     // material style 0..3
  int px = 32;       // font size in pixels
  int wrapPx = 0;    // wrap width in pixels, 0 for one line
  int align = 1;     // 0 left, 1 centre, 2 right (wrapped lines)
  SDL_Color color{255, 255, 255, 255};  // of the glyphs; alpha is not used
};

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int usedFont = 0;
    mutable uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, Fonts& fonts) : m_Renderer(renderer), m_Fonts(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label's picture, or nullptr for an empty text or a missing font. The English font
  // gives way to the Korean one for a text it cannot show (it has no Hangul), and the other
  // way round.
  const Entry* Get(const TextRequest& request);
  // A text's picture size in pixels without keeping it.
  bool Measure(const TextRequest& request, int& w, int& h);
  // Shrink to fit: the largest size from request.px down to `minPx` at which the text fits a
  // box of boxW x boxH pixels on one line, else on lines wrapped at the box width. Remembered,
  // since measuring shapes the whole text.
  TextRequest Fit(const TextRequest& request, int boxW, int boxH, int minPx);
  void EndFrame();
  // Off: Get hands out the labels already painted (and keeps them) but paints no new one.
  void SetPainting(bool on) { m_Painting = on; }
  size_t size() const { return m_Entries.size(); }
  // Textures destroyed so far.
  uint64_t dropped() const { return m_Dropped; }
  size_t bytes() const { return m_Bytes; }

  // Paints a label into a new surface (straight alpha); `font` is used as given, with no
  // fallback. For tests and for Get.
  SDL_Surface* Paint(const TextRequest& request, int font);

 private:
  int ResolveFont(const TextRequest& r);

  SDL_Renderer* m_Renderer;
  Fonts& m_Fonts;
  std::unordered_map<std::string, Entry> m_Entries;
  std::unordered_map<std::string, TextRequest> m_Fits;
  uint64_t m_Frame = 1;
  uint64_t m_Dropped = 0;
  size_t m_Bytes = 0;
  bool m_Painting = true;
};

}  // namespace desktop
