#include "desktop/RetainedLayer.h"

namespace desktop {
namespace {
constexpr int kIdleFramesKept = 120;  // a pop-up closed two seconds ago lets its layer go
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

bool RetainedLayer::Draw(const DrawList& list, size_t end, SDL_Rect viewport, bool stale) {
  m_IdleFrames = 0;
  int tw = 0, th = 0;
  if (SDL_GetRendererOutputSize(m_Renderer, &tw, &th) != 0 || !Fit(tw, th)) return false;
  if (!m_Valid || stale || m_HeldCount != end || !list.SamePrefix(m_Held, end)) {
    if (SDL_SetRenderTarget(m_Renderer, m_Texture) != 0) {
      Release();
      return false;
    }
    list.Run(m_Renderer, 0, end);
    SDL_SetRenderTarget(m_Renderer, nullptr);
    m_Held.CopyPrefix(list, end);
    m_HeldCount = end;
    m_Valid = true;
    ++m_Redraws;
  }
  SDL_RenderSetClipRect(m_Renderer, &viewport);
  SDL_RenderCopy(m_Renderer, m_Texture, &viewport, &viewport);
  return true;
}

void RetainedLayer::Idle() {
  if (m_Texture && ++m_IdleFrames > kIdleFramesKept) Release();
}

}  // namespace desktop
