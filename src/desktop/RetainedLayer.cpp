#include "desktop/RetainedLayer.h"

#include <algorithm>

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

void RetainedLayer::Idle() {
  m_Valid = false;
  if (m_Texture && ++m_IdleFrames > kIdleFramesKept) Release();
}

size_t RetainedLayer::Draw(const DrawList& list, size_t backdrop, SDL_Rect viewport, bool stale) {
  const size_t same = stale ? 0 : list.CommonPrefix(m_Previous);
  m_Previous.CopyPrefix(list, list.size());
  // The layer costs a copy of the viewport each frame: it must save at least that much (twice
  // from the first call, which the background's own opaque copy about matches).
  const long screen = static_cast<long>(viewport.w) * viewport.h;
  auto worth = [&](size_t from, size_t to) { return to > from && list.PixelsIn(from, to) >= screen * (from ? 1 : 2); };
  const bool held = m_Valid && !stale && list.SamePrefix(m_Held, m_HeldCount);
  size_t end = 0;
  if (held && !(same > m_HeldCount && worth(m_HeldCount, same))) {
    end = m_HeldCount;
  } else {
    end = backdrop == DrawList::npos ? same : std::max(backdrop + 1, same);
    if (backdrop == DrawList::npos && !worth(0, end)) end = 0;
  }
  int tw = 0, th = 0;
  if (end == 0 || SDL_GetRendererOutputSize(m_Renderer, &tw, &th) != 0 || !Fit(tw, th)) {
    Idle();
    return 0;
  }
  m_IdleFrames = 0;
  if (!held || end != m_HeldCount) {
    if (SDL_SetRenderTarget(m_Renderer, m_Texture) != 0) {
      Release();
      return 0;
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
  return end;
}

}  // namespace desktop
