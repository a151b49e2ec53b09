/*
 * Turns label requests into textures and keeps them under a byte key. A caller may pass a request
 * through Fit to shrink it, which sizes it with Measure; Get then returns the stored texture, or
 * picks a font, paints a surface and uploads it. EndFrame advances the frame counter that Get
 * stamps on entries, and it is the only step that drops textures before the destructor, so a
 * pointer from Get should not be held across it. Fonts keeps the file bytes in memory and opens
 * one handle per font, size and outline width.
 */
#include "desktop/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "desktop/TextureEviction.h"
#include "platform/Log.h"
#include "platform/codec/Utf8.h"

namespace desktop {
namespace {

constexpr size_t kKeepAtMost = 400;
// An entry last used in frame 10 can go once the counter reaches 101. Labels used more recently
// stay even when the count or the byte budget is exceeded, so both limits are soft.
constexpr uint64_t kStaleFrames = 90;
constexpr size_t kBudget = 4 << 20;  // bytes of labels kept before old ones go (about 1 MiB in play)

// Opening at the end makes tellg give the size. A failed open or a short read yields an empty
// vector, which Fonts takes as a missing font.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<unsigned char> data(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return in ? data : std::vector<unsigned char>{};
}

// Code points of a UTF-8 text; malformed bytes become U+FFFD.
// Straight-alpha "over" of `src` tinted to `tint` (alpha scaled by `alpha`) onto `dst` at (x, y).
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y, SDL_Color tint, float alpha, bool useTint) {
  // Converting gives the source the channel order the shifts below expect. `dst` is not converted,
  // so it must already be ARGB8888, as the surface made in Paint is.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  for (int sy = 0; sy < s->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + sy * s->pitch);
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < s->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 sp = srow[sx];
      const float sa = ((sp >> 24) & 0xFF) / 255.0f * alpha;
      // Skipping clear pixels also keeps `oa` above zero for the division in `mix`.
      if (sa <= 0) continue;
      float sr = ((sp >> 16) & 0xFF) / 255.0f, sg = ((sp >> 8) & 0xFF) / 255.0f, sb = (sp & 0xFF) / 255.0f;
      if (useTint) sr = tint.r / 255.0f, sg = tint.g / 255.0f, sb = tint.b / 255.0f;
      const Uint32 dp = drow[dx];
      const float da = ((dp >> 24) & 0xFF) / 255.0f;
      const float oa = sa + da * (1 - sa);
      auto mix = [&](float sc, int shift) {
        const float dc = ((dp >> shift) & 0xFF) / 255.0f;
        // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
        // White at alpha 0.5 over opaque black gives 0.5, stored as 128.
        return static_cast<Uint32>(std::clamp((sc * sa + dc * da * (1 - sa)) / oa, 0.0f, 1.0f) * 255 + 0.5f);
      };
      drow[dx] = (static_cast<Uint32>(oa * 255 + 0.5f) << 24) | (mix(sr, 16) << 16) | (mix(sg, 8) << 8) | mix(sb, 0);
    }
  }
  SDL_FreeSurface(s);
}

// Raw bytes: made for every label each frame, so no formatting.
template <size_t N>
std::string KeyOf(const TextRequest& r, const int (&more)[N]) {
  const int head[] = {r.font, r.style, r.px, r.wrapPx, r.align};
  std::string key;
  key.reserve(sizeof head + sizeof more + 3 + r.text.size());
  key.append(reinterpret_cast<const char*>(head), sizeof head);
  key.append(reinterpret_cast<const char*>(more), sizeof more);
  // The first three bytes are red, green and blue. Alpha is left out because painting ignores it,
  // so labels that differ only in alpha share one texture.
  key.append(reinterpret_cast<const char*>(&r.color), 3);
  return key += r.text;
}

std::string KeyOf(const TextRequest& r) { return KeyOf(r, {0}); }

}  // namespace

std::string FontPath(int font) {
  const char* env = std::getenv(font == 1 ? "VORREL_FONT_KO" : "VORREL_FONT_EN");
  if (env && *env) return env;
  if (font != 1) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // The extra bold face matches DejaVu Sans Bold's weight; plain bold where it is not installed.
  const char* const extraBold = "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf";
  if (std::ifstream(extraBold).good()) return extraBold;
  return "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
}

Fonts::Fonts() {
  if (!TTF_WasInit() && TTF_Init() != 0) engine::Log::Write(std::string("fonts: ") + TTF_GetError());
  for (int f = 0; f < 2; ++f) {
    m_Data[f] = ReadFile(FontPath(f));
    if (m_Data[f].empty()) engine::Log::Write("fonts: cannot read " + FontPath(f));
  }
}

Fonts::~Fonts() {
  // The handles read from m_Data, so they are closed here, before the members are destroyed.
  for (auto& [key, font] : m_Open) TTF_CloseFont(font);
}

bool Fonts::loaded(int font) const { return !m_Data[font == 1 ? 1 : 0].empty(); }

TTF_Font* Fonts::Get(int font, int px, int outline) {
  font = font == 1 ? 1 : 0;
  if (m_Data[font].empty()) return nullptr;
  const auto key = std::make_tuple(font, px, outline);
  if (const auto it = m_Open.find(key); it != m_Open.end()) return it->second;
  // SDL does not copy this memory: every handle of a font reads the same buffer, so m_Data must
  // not be resized or replaced while a handle is open.
  SDL_RWops* rw = SDL_RWFromConstMem(m_Data[font].data(), static_cast<int>(m_Data[font].size()));
  TTF_Font* f = TTF_OpenFontRW(rw, 1, std::max(px, 1));
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // The outline is a setting of the handle itself, which is why its width is part of the key and
  // plain and outlined text use separate handles.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  m_Open[key] = f;
  return f;
}

bool Fonts::Covers(int font, const std::string& utf8) {
  // Coverage does not depend on size, so one fixed size serves every check.
  TTF_Font* f = Get(font, 24);
  if (!f) return false;
  for (const char32_t cp : engine::codec::CodePoints(utf8))
    if (cp > 0x20 && cp != '\n' && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return false;
  return true;
}

TextCache::~TextCache() {
  for (auto& [key, e] : m_Entries) SDL_DestroyTexture(e.texture);
}

// The choice is made for the whole label, never glyph by glyph. The other font is taken when the
// wanted one is not loaded, or when it lacks a character and the other has them all; if neither
// covers the text, the wanted one stays.
int TextCache::ResolveFont(const TextRequest& r) {
  const int wanted = r.font == 1 ? 1 : 0;
  if (!m_Fonts.loaded(wanted)) return 1 - wanted;
  if (m_Fonts.Covers(wanted, r.text) || !m_Fonts.Covers(1 - wanted, r.text)) return wanted;
  return 1 - wanted;
}

// The caller owns the returned surface and must free it.
SDL_Surface* TextCache::Paint(const TextRequest& r, int font) {
  TTF_Font* f = m_Fonts.Get(font, r.px);
  if (!f || r.text.empty()) return nullptr;
  const SDL_Color ink{r.color.r, r.color.g, r.color.b, 255}, black{0, 0, 0, 255};
  const int wrapAlign = r.align == 0 ? TTF_WRAPPED_ALIGN_LEFT : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
  auto render = [&](TTF_Font* font_, SDL_Color c) {
    // Handles are shared between requests, so the alignment is set again before each rendering.
    TTF_SetFontWrappedAlign(font_, wrapAlign);
    // A wrap width of 0 breaks at the text's own new lines only.
    const bool lines = r.wrapPx > 0 || r.text.find('\n') != std::string::npos;
    return lines ? TTF_RenderUTF8_Blended_Wrapped(font_, r.text.c_str(), c, std::max(r.wrapPx, 0))
                 : TTF_RenderUTF8_Blended(font_, r.text.c_str(), c);
  };
  SDL_Surface* fill = render(f, ink);
  if (!fill) return nullptr;
  if (r.style <= 0 || r.style > 3) return fill;
  // Style 1 a soft drop shadow; 2 a dark outline; 3 a thick outline with a drop shadow. Hangul
  // syllables stand closer than Latin letters: their outline is thinner, or neighbours run into
  // one dark blot.
  const double outlineEm = font == 1 ? (r.style == 2 ? 0.05 : 0.07) : (r.style == 2 ? 0.08 : 0.11);
  // At 40 px, style 3 in the English font gives 40 x 0.11 = 4.4, so a 4 pixel outline, and a drop
  // of 40 x 0.08 = 3.2, so 3 pixels.
  const int outline = r.style == 1 ? 0 : std::max(1, static_cast<int>(std::lround(r.px * outlineEm)));
  const int drop = r.style == 2 ? 0 : std::max(1, static_cast<int>(std::lround(r.px * (r.style == 1 ? 0.06 : 0.08))));
  SDL_Surface* ring = nullptr;
  if (outline > 0) {
    if (TTF_Font* of = m_Fonts.Get(font, r.px, outline)) ring = render(of, black);
  }
  const int baseW = ring ? ring->w : fill->w, baseH = ring ? ring->h : fill->h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, baseW + drop, baseH + drop, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    SDL_FreeSurface(fill);
    SDL_FreeSurface(ring);
    return nullptr;
  }
  SDL_FillRect(out, nullptr, 0);
  SDL_Surface* body = ring ? ring : fill;
  const int fx = ring ? (ring->w - fill->w) / 2 : 0, fy = ring ? (ring->h - fill->h) / 2 : 0;
  // Layers go back to front: shadow, ring, fill. The shadow is cast from the ring when there is
  // one, so it follows the outlined shape.
  if (drop > 0) Over(out, body, drop / 2, drop, black, r.style == 1 ? 0.5f : 0.65f, true);
  if (ring) Over(out, ring, 0, 0, black, 0.9f, true);
  Over(out, fill, fx, fy, ink, 1, false);
  SDL_FreeSurface(fill);
  SDL_FreeSurface(ring);
  return out;
}

bool TextCache::Measure(const TextRequest& r, int& w, int& h) {
  if (const auto it = m_Entries.find(KeyOf(r)); it != m_Entries.end()) {
    w = it->second.w;
    h = it->second.h;
    return true;
  }
  TTF_Font* f = m_Fonts.Get(ResolveFont(r), r.px);
  if (!f || r.text.empty()) return false;
  if (r.wrapPx <= 0 && r.text.find('\n') == std::string::npos) {
    if (TTF_SizeUTF8(f, r.text.c_str(), &w, &h) != 0) return false;
    // Allows for outline and shadow without painting them. At 40 px this adds 12 pixels, where
    // style 3 in the English font takes about 4 + 4 + 3 = 11.
    const int grow = r.style == 0 ? 0 : static_cast<int>(std::lround(r.px * 0.3));
    w += grow;
    h += grow;
    return true;
  }
  // Wrapped or multi-line text is measured by painting it, so it enters the cache; with painting
  // off, one not yet cached returns false.
  const Entry* e = Get(r);
  if (!e) return false;
  w = e->w;
  h = e->h;
  return true;
}

TextRequest TextCache::Fit(const TextRequest& request, int boxW, int boxH, int minPx) {
  const std::string key = KeyOf(request, {boxW, boxH, minPx});
  if (const auto it = m_Fits.find(key); it != m_Fits.end()) return it->second;
  if (m_Fits.size() > 4 * kKeepAtMost) m_Fits.clear();
  TextRequest r = request;
  // One line first: a number must not break in two.
  r.wrapPx = 0;
  for (int i = 0; i < 8 && r.px > minPx; ++i) {
    int w = 0, h = 0;
    if (!Measure(r, w, h)) break;
    const float fit = std::min(float(boxW) / std::max(w, 1), float(boxH) / std::max(h, 1));
    if (fit >= 1) break;
    // Scales by the worse overflow, at most halving per pass: 40 px text 160 wide in a box of 100
    // goes to 25. The next pass measures again, since glyph widths do not scale exactly.
    r.px = std::max(minPx, static_cast<int>(r.px * std::max(fit, 0.5f)));
  }
  int w = 0, h = 0;
  // Still too wide after shrinking: the caller's wrap width comes back at the reduced size. The
  // height is not checked again.
  if (Measure(r, w, h) && w > boxW + 1) r.wrapPx = request.wrapPx;
  m_Fits[key] = r;
  return r;
}

const TextCache::Entry* TextCache::Get(const TextRequest& r) {
  if (r.text.empty()) return nullptr;
  const std::string key = KeyOf(r);
  if (const auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second.lastUsed = m_Frame;
    return &it->second;
  }
  if (!m_Painting) return nullptr;
  const int font = ResolveFont(r);
  SDL_Surface* s = Paint(r, font);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(m_Renderer, s);
  Entry e{tex, s->w, s->h, font, m_Frame};
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  m_Bytes += TextureBytes(e);
  // The map does not move its elements when it grows, so this pointer survives later insertions
  // until the entry is dropped.
  return &(m_Entries[key] = e);
}

void TextCache::EndFrame() {
  ++m_Frame;
  m_Dropped += DropStaleTextures(m_Entries, m_Frame, kKeepAtMost, kStaleFrames, m_Bytes, kBudget);
}

}  // namespace desktop
