/*
 * Keeps composed pictures and solid colours as render-target textures, so that repeated draws need
 * not build them again. Compose and Solid first look for their key; on a miss Begin creates the
 * texture and makes it the render target, the caller restores the previous target, and Keep stores
 * the result. The cache owns its textures, and m_Bytes follows their total size for the budget
 * applied in EndFrame.
 */
#include "desktop/PanelCache.h"

#include <algorithm>

#include "desktop/TextureEviction.h"

namespace desktop {
namespace {
constexpr size_t kKeepAtMost = 96;     // pictures kept before old ones go
constexpr size_t kBudget = 8 << 20;    // bytes of them (a full-screen background is 2 MiB; 4 MiB in play)
constexpr uint64_t kStaleFrames = 90;  // frames without a draw that make a picture old
}  // namespace

PanelCache::~PanelCache() {
  for (auto& [key, e] : m_Entries) SDL_DestroyTexture(e.texture);
}

const PanelCache::Entry* PanelCache::Compose(const std::string& key, SDL_Texture* source, int w, int h,
                                             const std::vector<Piece>& pieces, Uint32 format, SDL_Color tint) {
  // A hit is decided by the key alone, so the key must tell apart every size, piece list, format
  // and tint in use. It is also served when source is null.
  if (const auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second.lastUsed = m_Frame;
    return &it->second;
  }
  if (!source) return nullptr;
  SDL_Texture* previous = nullptr;
  SDL_Texture* tex = Begin(format, w, h, {0, 0, 0, 0}, previous);
  if (!tex) return nullptr;
  SDL_BlendMode own = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &own);
  // Pixels are copied with their alpha unchanged instead of being blended into the transparent
  // clear; the source gets its own mode back afterwards.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, 255);
  for (const Piece& p : pieces) SDL_RenderCopy(m_Renderer, source, &p.src, &p.dst);
  SDL_SetTextureBlendMode(source, own);
  SDL_SetRenderTarget(m_Renderer, previous);
  SDL_SetTextureBlendMode(tex, SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return Keep(key, tex, w, h);
}

const PanelCache::Entry* PanelCache::Solid(SDL_Color colour, int w, int h) {
  std::string key("solid:");
  // Only r, g and b enter the key: the texture is always filled opaque, so colours differing just
  // in alpha share it.
  key.append(reinterpret_cast<const char*>(&colour), 3);
  auto it = m_Entries.find(key);
  if (it != m_Entries.end() && it->second.w >= w && it->second.h >= h) {
    it->second.lastUsed = m_Frame;
    return &it->second;
  }
  if (w <= 0 || h <= 0) return nullptr;
  if (it != m_Entries.end()) {  // too small: made again at the larger of both sizes
    // A 200x50 entry asked for 100x80 becomes 200x80, so the two requests do not keep replacing
    // each other's texture. The old size must be read before the erase.
    w = std::max(w, it->second.w), h = std::max(h, it->second.h);
    SDL_DestroyTexture(it->second.texture);
    // The min keeps the total from dropping below zero.
    m_Bytes -= std::min(m_Bytes, TextureBytes(it->second));
    m_Entries.erase(it);
    ++m_Dropped;
  }
  SDL_Texture* previous = nullptr;
  SDL_Texture* tex = Begin(SDL_PIXELFORMAT_RGB888, w, h, {colour.r, colour.g, colour.b, 255}, previous);
  if (!tex) return nullptr;
  SDL_SetRenderTarget(m_Renderer, previous);
  // Blending lets an alpha mod make the opaque texture translucent.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return Keep(key, tex, w, h);
}

// On success the new texture is the current target and the caller must set previous back; on null
// there is nothing to restore.
SDL_Texture* PanelCache::Begin(Uint32 format, int w, int h, SDL_Color clear, SDL_Texture*& previous) {
  if (w <= 0 || h <= 0 || !SDL_RenderTargetSupported(m_Renderer)) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) return nullptr;
  previous = SDL_GetRenderTarget(m_Renderer);
  if (SDL_SetRenderTarget(m_Renderer, tex) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  SDL_SetRenderDrawColor(m_Renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(m_Renderer);
  return tex;
}

// The key must not be present, as overwriting an entry would lose its texture without destroying
// it; both callers make sure of that.
const PanelCache::Entry* PanelCache::Keep(const std::string& key, SDL_Texture* texture, int w, int h) {
  const Entry e{texture, w, h, m_Frame};
  m_Bytes += TextureBytes(e);
  return &(m_Entries[key] = e);
}

void PanelCache::EndFrame() {
  ++m_Frame;
  m_Dropped += DropStaleTextures(m_Entries, m_Frame, kKeepAtMost, kStaleFrames, m_Bytes, kBudget);
}

}  // namespace desktop
