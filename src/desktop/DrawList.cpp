/*
 * Records a frame's renderer calls into one flat command list, then marks hidden calls, replays
 * ranges of the list and compares it with another frame's. Begin resets the list, Clip sets the
 * rectangle later calls are cut by, and the drawing methods build a Command and pass it to Keep,
 * which works out the area it may touch. That area drives everything after recording: culling,
 * partial replay, change detection and the pixel counts. Triangles live in two pools shared by the
 * list, and a command holds only its offsets and counts, so whatever copies commands must keep the
 * pools in step.
 */
#include "desktop/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace desktop {
namespace {

constexpr size_t kCovers = 8;  // opaque rectangles looked at when culling (the largest)

// Shared edges count as inside, so a rectangle lies inside itself and a later opaque call of
// exactly the same area hides an earlier one.
bool Inside(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A call made without blending writes every pixel of its rectangle.
bool Opaque(const DrawList::Command& c) {
  using Kind = DrawList::Command::Kind;
  // Geometry and TurnedCopy are left out whatever their blend mode: their area is a bounding box
  // that may hold pixels they do not write, so it cannot prove that something beneath is hidden.
  return (c.kind == Kind::Fill || c.kind == Kind::Copy) && c.blend == SDL_BLENDMODE_NONE;
}

}  // namespace

void DrawList::Begin(bool cull) {
  m_Commands.clear();
  m_Vertices.clear();
  m_Indices.clear();
  // The clip starts empty, so with culling on, calls made before the first Clip are dropped.
  m_Clip = {};
  m_Owner = nullptr;
  m_Cull = cull;
}

// Stamps the current owner on the command and cuts its target by the current clip. Returns false
// when the command was dropped, so that Geometry does not store vertices nobody refers to.
bool DrawList::Keep(Command& c) {
  c.owner = m_Owner;
  if (!SDL_IntersectRect(&c.dst, &m_Clip, &c.area)) {
    if (m_Cull) return false;
    // A failed intersection may leave a partial result behind; zeroing it gives an invisible call
    // a plain empty area for later comparisons and sums.
    c.area = {};
  }
  m_Commands.push_back(c);
  return true;
}

void DrawList::Clip(SDL_Rect clip) {
  // A repeated clip adds nothing, but the first command is recorded even if it equals the empty
  // starting clip, because the renderer may still hold another one.
  if (SameRect(clip, m_Clip) && !m_Commands.empty()) return;
  m_Clip = clip;
  Command c;
  c.kind = Command::Kind::Clip;
  c.dst = c.area = clip;
  c.owner = m_Owner;
  m_Commands.push_back(c);
}

void DrawList::Fill(SDL_Rect dst, SDL_Color colour) {
  if (colour.a == 0) return;
  Command c;
  c.kind = Command::Kind::Fill;
  // SDL_BLENDMODE_NONE also lets CullCovered use the fill as a cover; alpha 254 already blends and
  // hides nothing.
  c.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;  // a copy, not a blend
  c.dst = dst;
  c.mod = colour;
  Keep(c);
}

void DrawList::Copy(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_Color mod, SDL_BlendMode blend) {
  Command c;
  c.kind = Command::Kind::Copy;
  c.blend = blend;
  c.texture = texture;
  c.src = src;
  c.dst = dst;
  c.mod = mod;
  Keep(c);
}

// Records triangles with their bounding box as the target. The indices count from this call's own
// first vertex, not from the start of the pool, because Run passes SDL a pointer to that vertex;
// they must stay below `count`.
void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount, SDL_BlendMode blend) {
  if (count <= 0 || indexCount <= 0) return;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
  }
  Command c;
  c.kind = Command::Kind::Geometry;
  c.blend = blend;
  c.texture = texture;
  // A pixel either side: the rasteriser's edge rule may touch the row past a bound.
  c.dst = {static_cast<int>(x0) - 1, static_cast<int>(y0) - 1, static_cast<int>(x1 - x0) + 3,
           static_cast<int>(y1 - y0) + 3};
  // The offsets are the pool sizes before the append, so the append has to come after them, and
  // only once Keep has accepted the command.
  c.firstVertex = static_cast<int>(m_Vertices.size());
  c.vertices = count;
  c.firstIndex = static_cast<int>(m_Indices.size());
  c.indices = indexCount;
  if (!Keep(c)) return;
  m_Vertices.insert(m_Vertices.end(), vertices, vertices + count);
  m_Indices.insert(m_Indices.end(), indices, indices + indexCount);
}

void DrawList::TurnedCopy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double degrees, SDL_RendererFlip flip,
                          SDL_Color mod) {
  Command c;
  c.kind = Command::Kind::TurnedCopy;
  c.blend = SDL_BLENDMODE_BLEND;
  c.texture = texture;
  c.src = src;
  c.turnedDst = dst;
  c.degrees = degrees;
  c.flip = flip;
  c.mod = mod;
  // The turned rectangle lies within the circle through its corners; a pixel more for smoothing.
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, r = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2 + 2;
  // A 30x40 target centred on (100, 100) has a half diagonal of 25, so r is 27 and the box is {73,
  // 73, 56, 56}, whatever the angle. This box serves clipping and comparison only; Run draws from
  // turnedDst.
  c.dst = {static_cast<int>(std::floor(cx - r)), static_cast<int>(std::floor(cy - r)), static_cast<int>(2 * r) + 2,
           static_cast<int>(2 * r) + 2};
  Keep(c);
}

// Walks from the last call to the first, so `covers` holds only areas drawn later than the call
// being tested. Each cover is tested alone: a call hidden only by two covers together is still
// drawn. Missing a cover costs time but never changes the picture, which is why a short list is
// enough.
void DrawList::CullCovered() {
  std::vector<SDL_Rect> covers;  // the largest opaque areas after the call looked at
  auto areaOf = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
  for (size_t i = m_Commands.size(); i-- > 0;) {
    Command& c = m_Commands[i];
    if (c.kind == Command::Kind::Clip) continue;
    for (const SDL_Rect& r : covers)
      if (Inside(c.area, r)) {
        c.culled = true;
        break;
      }
    // A culled call need not become a cover, since its area already lies inside one.
    if (c.culled || !Opaque(c) || c.area.w <= 0 || c.area.h <= 0) continue;
    if (covers.size() < kCovers) {
      covers.push_back(c.area);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                       [&](const SDL_Rect& a, const SDL_Rect& b) { return areaOf(a) < areaOf(b); });
      // With the list full, a larger area replaces the smallest, as it is likelier to hide whole
      // calls.
      if (areaOf(*smallest) < areaOf(c.area)) *smallest = c.area;
    }
  }
}

// Finds the clip recorded last before call i. A width of -1 means there was none, and Run then
// turns clipping off or uses `within` alone.
SDL_Rect DrawList::ClipBefore(size_t i) const {
  for (size_t k = std::min(i, m_Commands.size()); k-- > 0;)
    if (m_Commands[k].kind == Command::Kind::Clip) return m_Commands[k].dst;
  return {0, 0, -1, -1};
}

// Replays the calls in order, skipping culled ones. The renderer is left with the last clip set
// here, so the caller must set its own before drawing anything else.
void DrawList::Run(SDL_Renderer* renderer, size_t from, size_t to, const SDL_Rect* within) const {
  to = std::min(to, m_Commands.size());
  auto setClip = [&](SDL_Rect clip) {
    // Cuts the recorded clip by `within`: {0, 0, 100, 100} with {80, 80, 50, 50} gives {80, 80,
    // 20, 20}. When they do not meet, the clip becomes a zero-sized rectangle rather than null,
    // since null would let everything through.
    if (within && clip.w >= 0 && !SDL_IntersectRect(&clip, within, &clip)) clip = {within->x, within->y, 0, 0};
    else if (within && clip.w < 0) clip = *within;
    SDL_RenderSetClipRect(renderer, clip.w < 0 ? nullptr : &clip);
  };
  setClip(ClipBefore(from));
  for (size_t i = from; i < to; ++i) {
    const Command& c = m_Commands[i];
    if (c.culled) continue;
    // Clips are exempt from this test because later calls in the range depend on them.
    if (within && c.kind != Command::Kind::Clip && !SDL_HasIntersection(&c.area, within)) continue;
    switch (c.kind) {
      case Command::Kind::Clip:
        setClip(c.dst);
        break;
      case Command::Kind::Fill:
        SDL_SetRenderDrawColor(renderer, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
        SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_RenderFillRect(renderer, &c.dst);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        break;
      case Command::Kind::TurnedCopy: {
        // Made at once, while the texture samples smoothly: a batched copy reads the modes later.
        SDL_ScaleMode was = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(c.texture, &was);
        SDL_BlendMode own = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(c.texture, &own);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(c.texture, c.mod.a);
        // The null centre turns the copy about the middle of turnedDst, the point the recorded
        // bounding box was built around.
        SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.turnedDst, c.degrees, nullptr, c.flip);
        SDL_RenderFlush(renderer);
        SDL_SetTextureBlendMode(c.texture, own);
        SDL_SetTextureScaleMode(c.texture, was);
        break;
      }
      case Command::Kind::Copy:
      case Command::Kind::Geometry: {
        // A texture keeps its own blend mode; a call may ask for another (an opaque picture drawn
        // translucent must blend).
        SDL_BlendMode own = SDL_BLENDMODE_BLEND;
        if (c.texture) SDL_GetTextureBlendMode(c.texture, &own);
        if (c.texture && own != c.blend) SDL_SetTextureBlendMode(c.texture, c.blend);
        if (c.kind == Command::Kind::Copy) {
          SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
          SDL_SetTextureAlphaMod(c.texture, c.mod.a);
          SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
        } else {
          SDL_RenderGeometry(renderer, c.texture, m_Vertices.data() + c.firstVertex, c.vertices,
                             m_Indices.data() + c.firstIndex, c.indices);
        }
        if (c.texture && own != c.blend) SDL_SetTextureBlendMode(c.texture, own);
        break;
      }
    }
  }
}

// Compares what two commands draw, `a` from this list and `b` from `other`. Pool offsets are
// ignored, so triangles that merely moved within the pool still match. The area is compared too,
// which catches a changed clip inherited from another owner. Textures are compared by pointer, so
// new pixels in the same texture do not show as a difference.
bool DrawList::Same(const Command& a, const Command& b, const DrawList& other) const {
  if (a.kind != b.kind || a.blend != b.blend || a.culled != b.culled || a.texture != b.texture ||
      !SameRect(a.src, b.src) || !SameRect(a.dst, b.dst) || !SameRect(a.area, b.area) || !SameColour(a.mod, b.mod) ||
      a.owner != b.owner || a.vertices != b.vertices ||
      a.indices != b.indices)
    return false;
  if (a.kind == Command::Kind::TurnedCopy)
    return a.turnedDst.x == b.turnedDst.x && a.turnedDst.y == b.turnedDst.y && a.turnedDst.w == b.turnedDst.w &&
           a.turnedDst.h == b.turnedDst.h && a.degrees == b.degrees && a.flip == b.flip;
  if (a.kind != Command::Kind::Geometry) return true;
  // The counts were found equal above, so both reads have the same length. The comparison is by
  // bytes: 0.0 and -0.0 differ, which only causes an extra redraw.
  return std::memcmp(m_Vertices.data() + a.firstVertex, other.m_Vertices.data() + b.firstVertex,
                     sizeof(SDL_Vertex) * a.vertices) == 0 &&
         std::memcmp(m_Indices.data() + a.firstIndex, other.m_Indices.data() + b.firstIndex,
                     sizeof(int) * a.indices) == 0;
}

// Splits both lists into runs of calls with one owner and matches the runs by owner. On false,
// `rects` and `owners` may be partly filled and should not be used. `owners` is appended to, not
// cleared.
bool DrawList::Changed(const DrawList& before, std::vector<SDL_Rect>& rects, std::vector<const void*>* owners) const {
  constexpr size_t kRects = 8;
  rects.clear();
  auto add = [&](const Command& c) {
    SDL_Rect r = c.area;
    if (c.culled || c.kind == Command::Kind::Clip || r.w <= 0 || r.h <= 0) return;
    // Merged with every rectangle it meets, until it meets none.
    for (size_t k = 0; k < rects.size();)
      if (SDL_HasIntersection(&rects[k], &r)) {
        SDL_UnionRect(&rects[k], &r, &r);
        rects.erase(rects.begin() + static_cast<long>(k));
        // The grown rectangle may now meet one that was passed over earlier, so the search starts
        // again. This keeps the rectangles from overlapping, as PixelsWithin requires.
        k = 0;
      } else {
        ++k;
      }
    rects.push_back(r);
    // A ninth rectangle collapses them all into their common bounds, trading some extra area for a
    // short list.
    if (rects.size() > kRects) {
      SDL_Rect all = rects[0];
      for (const SDL_Rect& q : rects) SDL_UnionRect(&all, &q, &all);
      rects.assign(1, all);
    }
  };
  struct Run {
    const void* owner;
    size_t begin, end;
  };
  auto runs = [](const std::vector<Command>& commands) {
    std::vector<Run> out;
    for (size_t i = 0; i < commands.size(); ++i)
      if (out.empty() || out.back().owner != commands[i].owner) out.push_back({commands[i].owner, i, i + 1});
      else out.back().end = i + 1;
    return out;
  };
  const std::vector<Run> now = runs(m_Commands), then = runs(before.m_Commands);
  std::unordered_map<const void*, size_t> where;  // owner -> its run before
  for (size_t k = 0; k < then.size(); ++k)
    if (!where.emplace(then[k].owner, k).second) return false;  // drawn twice: no one place
  std::vector<bool> seen(then.size(), false);
  size_t last = 0;
  bool any = false;
  for (const Run& r : now) {
    const auto it = where.find(r.owner);
    if (it == where.end()) {  // new
      if (owners) owners->push_back(r.owner);
      for (size_t i = r.begin; i < r.end; ++i) add(m_Commands[i]);
      continue;
    }
    const Run& b = then[it->second];
    // With A B C before, A C now is fine and B counts as gone, but A C B fails: B's old position 1
    // comes after position 2 was matched.
    if (seen[it->second] || (any && it->second < last)) return false;  // drawn in another order
    seen[it->second] = true;
    last = it->second;
    any = true;
    bool same = r.end - r.begin == b.end - b.begin;
    for (size_t i = 0; same && i < r.end - r.begin; ++i)
      same = Same(m_Commands[r.begin + i], before.m_Commands[b.begin + i], before);
    if (same) continue;
    if (owners) owners->push_back(r.owner);
    // Both the new and the old areas are needed: an object that moved must also be erased where it
    // was.
    for (size_t i = r.begin; i < r.end; ++i) add(m_Commands[i]);
    for (size_t i = b.begin; i < b.end; ++i) add(before.m_Commands[i]);
  }
  for (size_t k = 0; k < then.size(); ++k)  // gone
    if (!seen[k])
      for (size_t i = then[k].begin; i < then[k].end; ++i) add(before.m_Commands[i]);
  return true;
}

bool DrawList::ExactWithin(size_t n, const std::vector<SDL_Rect>& rects) const {
  for (size_t i = 0; i < std::min(n, m_Commands.size()); ++i) {
    const Command& c = m_Commands[i];
    const bool oneToOne = c.kind == Command::Kind::Fill ||
                          (c.kind == Command::Kind::Copy && c.src.w == c.dst.w && c.src.h == c.dst.h);
    // Fills and unscaled copies can be cut at any pixel without changing the rest, so only scaled
    // copies, turned copies and triangles can fail the test.
    if (c.culled || c.kind == Command::Kind::Clip || oneToOne) continue;
    for (const SDL_Rect& r : rects)
      if (SDL_HasIntersection(&c.area, &r) && !Inside(c.area, r)) return false;
  }
  return true;
}

// Overlapping calls count in full each time: two fills of 540x960 give 1036800.
long DrawList::PixelsIn(size_t from, size_t to) const {
  long pixels = 0;
  for (size_t i = from; i < std::min(to, m_Commands.size()); ++i) {
    const Command& c = m_Commands[i];
    if (c.kind != Command::Kind::Clip && !c.culled) pixels += static_cast<long>(c.area.w) * c.area.h;
  }
  return pixels;
}

long DrawList::PixelsWithin(const std::vector<SDL_Rect>& rects) const {
  long pixels = 0;
  for (const Command& c : m_Commands) {
    if (c.kind == Command::Kind::Clip || c.culled) continue;
    for (const SDL_Rect& r : rects) {
      SDL_Rect in;
      if (SDL_IntersectRect(&c.area, &r, &in)) pixels += static_cast<long>(in.w) * in.h;
    }
  }
  return pixels;
}

void DrawList::CopyPrefix(const DrawList& other, size_t n) {
  n = std::min(n, other.m_Commands.size());
  m_Commands.assign(other.m_Commands.begin(), other.m_Commands.begin() + static_cast<long>(n));
  // Geometry is appended in call order, so the last one in the prefix marks where the needed pool
  // data ends: first vertex 8 with 4 vertices keeps 12. The offsets stay valid unchanged.
  size_t vertices = 0, indices = 0;
  for (const Command& c : m_Commands)
    if (c.kind == Command::Kind::Geometry) {
      vertices = static_cast<size_t>(c.firstVertex + c.vertices);
      indices = static_cast<size_t>(c.firstIndex + c.indices);
    }
  m_Vertices.assign(other.m_Vertices.begin(), other.m_Vertices.begin() + static_cast<long>(vertices));
  m_Indices.assign(other.m_Indices.begin(), other.m_Indices.begin() + static_cast<long>(indices));
  m_Clip = other.m_Clip;
  m_Cull = other.m_Cull;
}

// `take` needs an entry for each command of `other`, and `other` must be a different list, because
// Begin empties this one first.
void DrawList::CopySome(const DrawList& other, const std::vector<char>& take) {
  Begin(other.m_Cull);
  for (size_t i = 0; i < other.m_Commands.size(); ++i) {
    const Command& c = other.m_Commands[i];
    if (c.kind != Command::Kind::Clip && !take[i]) continue;
    m_Commands.push_back(c);
    if (c.kind != Command::Kind::Geometry) continue;
    Command& g = m_Commands.back();
    // Skipped triangles leave no gap in the new pools, so the offsets are set afresh: if a first
    // call with 4 vertices is left out, the next moves from offset 4 to 0. The index values are
    // relative to the call and are copied as they are.
    g.firstVertex = static_cast<int>(m_Vertices.size());
    g.firstIndex = static_cast<int>(m_Indices.size());
    m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin() + c.firstVertex,
                      other.m_Vertices.begin() + c.firstVertex + c.vertices);
    m_Indices.insert(m_Indices.end(), other.m_Indices.begin() + c.firstIndex,
                     other.m_Indices.begin() + c.firstIndex + c.indices);
  }
  m_Clip = other.m_Clip;
}

}  // namespace desktop
