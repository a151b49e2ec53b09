#include "desktop/RetainedLayer.h"

namespace desktop {
namespace {
constexpr int kIdleFramesKept = 120;  // a layer unused for two seconds is let go
// An owner whose calls changed in this many frames in a row is drawn over the layer, until they
// have not changed for kQuietFrames: one change (a label counting once) is drawn into the layer.
constexpr int kBusyStreak = 2;
constexpr uint64_t kQuietFrames = 30;
}

RetainedLayer::~RetainedLayer() { Release(); }

void RetainedLayer::Release() {
  if (m_Texture) SDL_DestroyTexture(m_Texture);
  if (m_Base) SDL_DestroyTexture(m_Base);
  m_Texture = m_Base = nullptr;
  m_BaseValid = false;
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
  m_HaveOver = false;
  if (m_Texture && ++m_IdleFrames > kIdleFramesKept) Release();
}

bool RetainedLayer::Separate(const DrawList& full, long screen) {
  m_Take.assign(full.size(), 0);
  m_OverAreas.clear();
  long pixels = 0, busy = 0;  // of the calls drawn over, and of those of busy owners
  for (size_t i = 0; i < full.size(); ++i) {
    const DrawList::Command& c = full[i];
    if (c.kind == DrawList::Command::Kind::Clip || c.culled || c.area.w <= 0 || c.area.h <= 0) continue;
    bool over = false;
    if (const auto it = m_Busy.find(c.owner); it != m_Busy.end())
      over = it->second.over;
    const long area = static_cast<long>(c.area.w) * c.area.h;
    if (over) busy += area;
    for (size_t k = 0; !over && k < m_OverAreas.size(); ++k) over = SDL_HasIntersection(&c.area, &m_OverAreas[k]);
    if (!over) continue;
    m_Take[i] = 1;
    m_OverAreas.push_back(c.area);
    pixels += area;
    if (pixels > screen / 3) return false;  // a list scrolling: no need to look further
  }
  // Drawn each frame, what lies over the layer must stay small (a third of the screen at most,
  // above), and not much more than what changes (a pop-up's backdrop over a moving block would take the whole pop-up with it: drawing
  // the block's rectangles into the layer costs less).
  if (m_OverAreas.empty() || pixels > 2 * busy) return false;
  m_Over.CopySome(full, m_Take);
  for (char& t : m_Take) t = !t;
  m_Under.CopySome(full, m_Take);
  return true;
}

void RetainedLayer::NoteChanges() {
  ++m_Frame;
  for (const void* owner : m_ChangedOwners) {
    Busy& b = m_Busy[owner];
    b.streak = b.lastChanged + 1 == m_Frame ? b.streak + 1 : 1;
    b.lastChanged = m_Frame;
    b.over = b.over || b.streak >= kBusyStreak;
  }
  m_ChangedOwners.clear();
  if (m_Frame % kQuietFrames == 0)
    for (auto it = m_Busy.begin(); it != m_Busy.end();)
      it = it->second.lastChanged + kQuietFrames < m_Frame ? m_Busy.erase(it) : std::next(it);
}

size_t RetainedLayer::BaseFor(const DrawList& list, long screen) const {
  for (size_t i = 0; i < list.size(); ++i) {
    const DrawList::Command& c = list[i];
    if (c.kind == DrawList::Command::Kind::Clip || c.culled) continue;
    const auto it = m_Busy.find(c.owner);
    if (it == m_Busy.end() || !it->second.over) continue;
    // Worth a second picture only over more than a screenful of drawing.
    return list.PixelsIn(0, i) > screen ? i : 0;
  }
  return 0;
}

bool RetainedLayer::UpdateBase(const DrawList& list, size_t k, int w, int h) {
  if (!m_Base) {
    m_Base = SDL_CreateTexture(m_Renderer, m_Format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!m_Base) return false;
    SDL_SetTextureBlendMode(m_Base, SDL_BLENDMODE_NONE);
    m_BaseValid = false;
  }
  m_BaseNow.CopyPrefix(list, k);
  const bool inPlace = m_BaseValid && m_BaseNow.Changed(m_BaseList, m_BaseChanged) &&
                       m_BaseNow.ExactWithin(k, m_BaseChanged);
  if (!inPlace || !m_BaseChanged.empty()) {
    if (SDL_SetRenderTarget(m_Renderer, m_Base) != 0) return false;
    if (inPlace)
      for (const SDL_Rect& r : m_BaseChanged) m_BaseNow.Run(m_Renderer, 0, k, &r);
    else
      m_BaseNow.Run(m_Renderer, 0, k);
    SDL_SetRenderTarget(m_Renderer, m_Texture);
  }
  std::swap(m_BaseList, m_BaseNow);
  m_BaseValid = true;
  return true;
}

bool RetainedLayer::Draw(const DrawList& full, SDL_Rect viewport, bool stale) {
  const long screen = static_cast<long>(viewport.w) * viewport.h;
  if (stale) m_BaseValid = false;
  const bool split = Separate(full, screen);
  const DrawList& list = split ? m_Under : full;
  // What drawn over the layer changed, for the next frame's split.
  if (split && m_HaveOver) m_Over.Changed(m_OverBefore, m_Scratch, &m_ChangedOwners);
  m_HaveOver = split;
  if (split) std::swap(m_Over, m_OverBefore);
  // Calm: like the frame before but for a third of the screen at most, or where drawing again
  // what lies in the changed rectangles costs well under drawing the frame (the board moving
  // down a pixel under a still screen).
  bool calm = m_HavePrevious && !stale && list.Changed(m_Previous, m_Changed, &m_ChangedOwners);
  NoteChanges();
  long changed = 0;
  for (const SDL_Rect& r : m_Changed) changed += static_cast<long>(r.w) * r.h;
  const long pixels = list.PixelsIn(0, list.size());
  calm = calm && (changed <= screen / 3 || list.PixelsWithin(m_Changed) * 4 <= pixels * 3);
  m_Previous.CopyPrefix(list, list.size());
  m_HavePrevious = true;
  int tw = 0, th = 0;
  // The layer costs an opaque copy of the viewport each frame: the frame must draw more than that
  // (a screen that is only its background gains nothing).
  if (!calm || pixels < screen * 5 / 4 || SDL_GetRendererOutputSize(m_Renderer, &tw, &th) != 0 ||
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
    const size_t k = inPlace ? BaseFor(list, screen) : 0;
    if (k == 0 && m_Base && ++m_BaseIdle > kIdleFramesKept) {
      SDL_DestroyTexture(m_Base);
      m_Base = nullptr;
      m_BaseValid = false;
    }
    if (k > 0) m_BaseIdle = 0;
    if (k > 0 && UpdateBase(list, k, tw, th)) {
      for (const SDL_Rect& r : m_Changed) {
        SDL_RenderSetClipRect(m_Renderer, &r);
        SDL_RenderCopy(m_Renderer, m_Base, &r, &r);
        list.Run(m_Renderer, k, list.size(), &r);
      }
    } else if (inPlace) {
      for (const SDL_Rect& r : m_Changed) list.Run(m_Renderer, 0, list.size(), &r);
    } else {
      list.Run(m_Renderer, 0, list.size());
    }
    SDL_SetRenderTarget(m_Renderer, nullptr);
    m_Valid = true;
    ++m_Redraws;
  }
  SDL_RenderSetClipRect(m_Renderer, &viewport);
  SDL_RenderCopy(m_Renderer, m_Texture, &viewport, &viewport);
  if (split) m_OverBefore.Run(m_Renderer, 0, m_OverBefore.size());
  return true;
}

}  // namespace desktop
