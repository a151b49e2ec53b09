#include "desktop/RetainedLayer.h"

namespace desktop {
namespace {
constexpr int kIdleFramesKept = 120;  // a layer unused for two seconds is let go
}

RetainedLayer::~RetainedLayer() { Release(); }

void RetainedLayer::Release() {
  if (m_Texture) SDL_DestroyTexture(m_Texture);
  m_Texture = nullptr;
  m_W = m_H = 0;
  m_Valid = false;
}

bool RetainedLayer::Fit(int w, int h) {
  if (m_Texture && m_W == w && m_H == h) return true;
  Release();
  if (!SDL_RenderTargetSupported(m_Renderer)) return false;
  m_Texture = SDL_CreateTexture(m_Renderer, m_Format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!m_Texture) return false;
  SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
  m_W = w, m_H = h;
  return true;
}

void RetainedLayer::Skip() {
  m_Valid = false;
  m_HavePrevious = false;
  if (m_Texture && ++m_IdleFrames > kIdleFramesKept) Release();
}

bool RetainedLayer::Draw(const DrawList& list, SDL_Rect viewport, bool stale) {
  const long screen = static_cast<long>(viewport.w) * viewport.h;
  // Calm: like the frame before but for a third of the screen at most.
  bool calm = m_HavePrevious && !stale && list.Changed(m_Previous, m_Changed);
  long changed = 0;
  for (const SDL_Rect& r : m_Changed) changed += static_cast<long>(r.w) * r.h;
  calm = calm && changed <= screen / 3;
  m_Previous.CopyPrefix(list, list.size());
  m_HavePrevious = true;
  int tw = 0, th = 0;
  // The layer costs an opaque copy of the viewport each frame: the frame must draw more than that
  // (a screen that is only its background gains nothing).
  if (!calm || list.PixelsIn(0, list.size()) < screen * 5 / 4 || SDL_GetRendererOutputSize(m_Renderer, &tw, &th) != 0 ||
      !Fit(tw, th)) {
    m_Valid = false;
    if (m_Texture && ++m_IdleFrames > kIdleFramesKept) Release();
    return false;
  }
  m_IdleFrames = 0;
  const bool inPlace = m_Valid && list.ExactWithin(list.size(), m_Changed);
  if (!inPlace || !m_Changed.empty()) {
    if (SDL_SetRenderTarget(m_Renderer, m_Texture) != 0) {
      Release();
      return false;
    }
    if (inPlace)
      for (const SDL_Rect& r : m_Changed) list.Run(m_Renderer, 0, list.size(), &r);
    else
      list.Run(m_Renderer, 0, list.size());
    SDL_SetRenderTarget(m_Renderer, nullptr);
    m_Valid = true;
    ++m_Redraws;
  }
  SDL_RenderSetClipRect(m_Renderer, &viewport);
  SDL_RenderCopy(m_Renderer, m_Texture, &viewport, &viewport);
  return true;
}

}  // namespace desktop
