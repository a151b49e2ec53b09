#pragma once
// Text labels as textures: the two fonts (0 English, 1 Korean) through SDL_ttf, the four
// material styles, word wrap and shrink-to-fit, cached by everything that changes the picture.
//
// Glyphs are painted white over a dark shadow or outline, so the label's colour is applied by
// colour modulation when drawn and leaves the dark parts dark.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace desktop {

// The font files: VORREL_FONT_EN / VORREL_FONT_KO, else Debian's DejaVu Sans Bold and
// Nanum Gothic Bold.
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
  // A text's picture size in pixels without keeping it (shrink-to-fit measures with it).
  bool Measure(const TextRequest& request, int& w, int& h);
  void EndFrame();

  // Paints a label into a new surface (straight alpha); `font` is used as given, with no
  // fallback. For tests and for Get.
  SDL_Surface* Paint(const TextRequest& request, int font);

 private:
  int ResolveFont(const TextRequest& r);

  SDL_Renderer* m_Renderer;
  Fonts& m_Fonts;
  std::unordered_map<std::string, Entry> m_Entries;
  uint64_t m_Frame = 1;
};

}  // namespace desktop
