// Every screen of the screen table, in both languages, drawn as `vorrel --screenshot` draws it:
// each label's glyphs lie inside the label's own rectangle and over no other label or icon of
// the screen on top, and read against what lies under them at a contrast of at least 4.5 : 1.
// Sibling caption buttons of one size write their captions at one size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/screens/ScreenShots.h"
#include "desktop/Offscreen.h"
#include "desktop/TextCache.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Vibration.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kW = 540, kH = 960;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kStartUpFrames = 45, kSettleFrames = 100;  // as the screenshots take them
constexpr float kSlackPx = 2;                            // anti-aliasing at a rectangle's edge

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, y down
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool Inside(const Rect& o, float slack) const {
    return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
  }
  bool Overlaps(const Rect& o, float slack) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > slack && std::min(y1, o.y1) - std::max(y0, o.y0) > slack;
  }
  Rect Shrunk(float k) const {
    const float dx = (x1 - x0) * k / 2, dy = (y1 - y0) * k / 2;
    return {x0 + dx, y0 + dy, x1 - dx, y1 - dy};
  }
};

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.x0 << "," << r.y0 << " .. " << r.x1 << "," << r.y1 << "]";
  return s.str();
}

std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool IsAncestor(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = b->parent(); p; p = p->parent())
    if (p == a) return true;
  return false;
}

// The screen rectangle of an object's own rectangle (axis aligned; false when rotated).
bool ScreenRect(const engine::Scene& scene, const engine::RectTransform& t, Rect& out) {
  const Vec2 size = t.size(), pv = t.pivot();
  const Vec2 a = scene.CanvasToScreen(t.LocalToCanvas({-pv.x * size.x, -pv.y * size.y}));
  const Vec2 b = scene.CanvasToScreen(t.LocalToCanvas({(1 - pv.x) * size.x, (1 - pv.y) * size.y}));
  const Vec2 c = scene.CanvasToScreen(t.LocalToCanvas({-pv.x * size.x, (1 - pv.y) * size.y}));
  if (std::fabs(a.x - c.x) > 0.5f) return false;
  out = {std::min(a.x, b.x), kH - std::max(a.y, b.y), std::max(a.x, b.x), kH - std::min(a.y, b.y)};
  return true;
}

double Luminance(SDL_Color c) {
  auto lin = [](Uint8 v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(SDL_Color a, SDL_Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One label as drawn: the request the renderer painted and where its glyphs' ink landed.
struct Drawn {
  GameObject* object = nullptr;
  const engine::Text* text = nullptr;
  desktop::TextRequest request;
  int font = 0;
  Rect box;  // the label's rectangle
  Rect ink;  // its painted pixels
  std::vector<std::pair<int, int>> fill;  // screen pixels covered by the glyphs themselves
};

struct Case {
  std::string screen, lang;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.screen << " (" << c.lang << ")"; }

class ScreenLooks : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    scene = std::make_unique<engine::Scene>();
    scene->SetPrefs(&prefs);
    scene->screen().width = kW;
    scene->screen().height = kH;
    app::AppOptions options;
    options.language = GetParam().lang;
    options.seed = 0;  // the fixed seed, as `vorrel --screenshot` plays
    options.vibration = &vibration;
    app::BuildScene(*scene, options);
    out = std::make_unique<desktop::Offscreen>(kW, kH);
    ASSERT_TRUE(out->ok());
    for (int i = 0; i < kStartUpFrames; ++i) scene->Tick(kStep);
    ASSERT_TRUE(app::OpenScreenForShot(*scene, GetParam().screen)) << GetParam().screen;
    for (int i = 0; i < kSettleFrames; ++i) scene->Tick(kStep);
    out->Draw(*scene);
  }

  void TearDown() override {
    out.reset();
    scene.reset();
  }

  // Lays a drawn label out as the renderer does and paints it to find its ink.
  bool Layout(GameObject* o, const engine::Text& text, Drawn& d) {
    if (text.text.empty() || text.color.a <= 0.5f) return false;
    const auto& t = o->transform();
    if (!ScreenRect(*scene, t, d.box) || d.box.empty()) return false;
    const float sx = (d.box.x1 - d.box.x0) / std::max(t.size().x, 1e-3f);
    const float screenScale = scene->screen().scaleFactor();
    float q = sx / screenScale;
    if (std::fabs(q - 1) > 0.02f) q = std::max(0.1f, std::round(q * 10) / 10);
    const float k = screenScale * q;
    desktop::TextCache& texts = out->renderer().texts();
    desktop::TextRequest r;
    r.text = text.text;
    r.font = text.font;
    r.style = text.materialStyle;
    r.px = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
    const Vec2 size = t.size();
    r.wrapPx = text.wordWrap && size.x > 1 ? static_cast<int>(size.x * k) : 0;
    const int alignIndex = static_cast<int>(text.alignment);
    const int col = alignIndex % 3, row = alignIndex / 3;
    r.align = col;
    r.color = {static_cast<Uint8>(std::lround(text.color.r * 255)), static_cast<Uint8>(std::lround(text.color.g * 255)),
               static_cast<Uint8>(std::lround(text.color.b * 255)), 255};
    if (text.autoSize && size.x > 1 && size.y > 1)
      r = texts.Fit(r, static_cast<int>(size.x * k), static_cast<int>(size.y * k),
                    std::max(1, static_cast<int>(std::lround(text.fontSizeMin * k))));
    const desktop::TextCache::Entry* e = texts.Get(r);
    if (!e) return false;
    SDL_Surface* painted = texts.Paint(r, e->usedFont);
    if (!painted) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(painted, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(painted);
    // The picture's place on screen, scaled from picture pixels by sx / k.
    const float toScreen = sx / k;
    const float tw = e->w * toScreen, th = e->h * toScreen;
    const float x0 = d.box.x0 + (d.box.x1 - d.box.x0 - tw) * 0.5f * col;
    const float y0 = d.box.y0 + (d.box.y1 - d.box.y0 - th) * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);
    Rect ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (int py = 0; py < s->h; ++py) {
      const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + py * s->pitch);
      for (int px = 0; px < s->w; ++px) {
        const Uint32 p = line[px];
        const int alpha = (p >> 24) & 0xFF;
        if (alpha < 96) continue;
        const float X = x0 + px * toScreen, Y = y0 + py * toScreen;
        ink = {std::min(ink.x0, X), std::min(ink.y0, Y), std::max(ink.x1, X + toScreen), std::max(ink.y1, Y + toScreen)};
        // The glyph's own colour (not its shadow or outline) marks a fill pixel.
        const int dr = std::abs(static_cast<int>((p >> 16) & 0xFF) - r.color.r);
        const int dg = std::abs(static_cast<int>((p >> 8) & 0xFF) - r.color.g);
        const int db = std::abs(static_cast<int>(p & 0xFF) - r.color.b);
        if (alpha > 200 && dr + dg + db < 24) d.fill.emplace_back(static_cast<int>(X), static_cast<int>(Y));
      }
    }
    SDL_FreeSurface(s);
    d.object = o;
    d.text = &text;
    d.request = r;
    d.font = e->usedFont;
    d.ink = ink;
    return !ink.empty();
  }

  engine::MemoryPreferenceStore prefs;
  engine::FakeVibration vibration;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<desktop::Offscreen> out;
};

// The drawn objects of the screen on top: those after the last veil over the whole screen that
// dims the screens beneath (all of them when nothing is dimmed).
std::vector<GameObject*> TopLayer(const std::vector<GameObject*>& drawn, const engine::Scene& scene) {
  size_t from = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto* img = drawn[i]->GetComponent<engine::Image>();
    Rect r;
    if (img && (img->sprite.empty() || img->sprite == "white") && img->color.a > 0.3f && ScreenRect(scene, drawn[i]->transform(), r) &&
        r.x0 <= 0 && r.y0 <= 0 && r.x1 >= kW && r.y1 >= kH)
      from = i + 1;
  }
  return {drawn.begin() + static_cast<long>(from), drawn.end()};
}

// An opaque panel or backdrop drawn later hides what lies wholly under it.
struct Cover {
  size_t order;
  Rect rect;
};

std::vector<Cover> Covers(const std::vector<GameObject*>& layer, const engine::Scene& scene) {
  std::vector<Cover> covers;
  for (size_t i = 0; i < layer.size(); ++i) {
    const auto* img = layer[i]->GetComponent<engine::Image>();
    if (!img || img->color.a < 0.9f || img->sprite == "panel/frame") continue;
    const std::string& s = img->sprite;
    if (s.rfind("panel", 0) != 0 && s != "bg" && s != "white" && !s.empty()) continue;
    Rect r;
    if (ScreenRect(scene, layer[i]->transform(), r)) covers.push_back({i, r});
  }
  return covers;
}

bool Hidden(size_t order, const Rect& r, const std::vector<Cover>& covers) {
  for (const Cover& c : covers)
    if (c.order > order && r.Inside(c.rect, 0)) return true;
  return false;
}

// A block of the board: its number takes its colour from the block palette, which is checked
// with the palette itself. Every other number on a block (the launcher's, the number choice's,
// the menus') is checked as drawn, like any label.
bool OnBoardBlock(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p->tag == "Hexagon") return true;
  return false;
}

bool IsIcon(const GameObject* o, Rect& r, const engine::Scene& scene) {
  const auto* img = o->GetComponent<engine::Image>();
  // The lesson's pointing hand lies over what it points at by design.
  if (!img || img->color.a < 0.5f || img->sprite.rfind("icon/", 0) != 0 || img->sprite == "icon/hand") return false;
  return ScreenRect(scene, o->transform(), r) && !r.empty();
}

// A label inside a clipping list shows only where the list shows it: its ink is cut to the
// list's rectangle, and a row scrolled out of view is not drawn at all.
bool ClipToMask(const engine::Scene& scene, Drawn& d) {
  for (const GameObject* p = d.object->parent(); p; p = p->parent()) {
    if (!p->GetComponent<engine::RectMask>()) continue;
    Rect m;
    if (!ScreenRect(scene, p->transform(), m)) return true;
    if (!d.ink.Overlaps(m, 0)) return false;
    d.ink = {std::max(d.ink.x0, m.x0), std::max(d.ink.y0, m.y0), std::min(d.ink.x1, m.x1), std::min(d.ink.y1, m.y1)};
    d.box = {std::max(d.box.x0, m.x0), std::max(d.box.y0, m.y0), std::min(d.box.x1, m.x1), std::min(d.box.y1, m.y1)};
    std::erase_if(d.fill, [&m](const std::pair<int, int>& px) {
      return px.first < m.x0 || px.first >= m.x1 || px.second < m.y0 || px.second >= m.y1;
    });
  }
  return true;
}

TEST_P(ScreenLooks, LabelsStayInsideTheirRectanglesApartAndReadable) {
  const std::vector<GameObject*> layer = TopLayer(out->renderer().drawn(), *scene);
  std::vector<Drawn> labels;
  std::vector<std::pair<GameObject*, Rect>> icons;
  const std::vector<Cover> covers = Covers(layer, *scene);
  for (size_t i = 0; i < layer.size(); ++i) {
    GameObject* o = layer[i];
    if (const auto* text = o->GetComponent<engine::Text>(); text && text->enabled()) {
      Drawn d;
      if (Layout(o, *text, d) && ClipToMask(*scene, d) && !Hidden(i, d.ink, covers)) labels.push_back(std::move(d));
    }
    Rect r;
    if (IsIcon(o, r, *scene) && !Hidden(i, r, covers)) icons.emplace_back(o, r);
  }
  for (const Drawn& d : labels)
    EXPECT_TRUE(d.ink.Inside(d.box, kSlackPx)) << PathOf(d.object) << " \"" << d.text->text << "\": ink "
                                               << Describe(d.ink) << " outside " << Describe(d.box);
  for (size_t i = 0; i < labels.size(); ++i) {
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(labels[i].ink.Overlaps(labels[j].ink, kSlackPx))
          << PathOf(labels[i].object) << " \"" << labels[i].text->text << "\" runs into " << PathOf(labels[j].object)
          << " \"" << labels[j].text->text << "\"";
    for (const auto& [icon, rect] : icons) {
      // A count badge on its icon's corner is the icon's own; so is a label inside an icon button.
      if (IsAncestor(icon, labels[i].object) || IsAncestor(labels[i].object, icon) ||
          (icon->parent() && IsAncestor(icon->parent(), labels[i].object) && icon->parent()->GetComponent<engine::Button>() &&
           icon->parent()->GetComponent<engine::Image>() &&
           icon->parent()->GetComponent<engine::Image>()->sprite.rfind("icon/", 0) == 0))
        continue;
      EXPECT_FALSE(labels[i].ink.Overlaps(rect.Shrunk(0.12f), kSlackPx))
          << PathOf(labels[i].object) << " \"" << labels[i].text->text << "\" " << Describe(labels[i].ink)
          << " lies over the icon " << PathOf(icon) << " " << Describe(rect);
    }
  }

  // What lies under the labels: the same frame with the top layer's labels left out.
  std::vector<std::pair<engine::Text*, float>> hidden;
  for (const Drawn& d : labels) {
    auto* t = d.object->GetComponent<engine::Text>();
    hidden.emplace_back(t, t->color.a);
    t->color.a = 0;
  }
  out->Draw(*scene);
  for (auto& [t, a] : hidden) t->color.a = a;
  for (const Drawn& d : labels) {
    if (d.fill.empty() || OnBoardBlock(d.object)) continue;
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (const auto& [x, y] : d.fill) {
      if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
      const SDL_Color p = out->Pixel(x, y);
      r += p.r, g += p.g, b += p.b;
      ++n;
    }
    if (n == 0) continue;
    const SDL_Color under{static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n), 255};
    // An outlined label reads against its own dark outline.
    const SDL_Color against = d.request.style >= 2 ? SDL_Color{0, 0, 0, 255} : under;
    const SDL_Color ink = d.request.color;
    const float a = d.text->color.a;
    const SDL_Color shown{static_cast<Uint8>(ink.r * a + against.r * (1 - a)), static_cast<Uint8>(ink.g * a + against.g * (1 - a)),
                          static_cast<Uint8>(ink.b * a + against.b * (1 - a)), 255};
    EXPECT_GE(Contrast(shown, against), 4.5)
        << PathOf(d.object) << " \"" << d.text->text << "\" #" << std::hex << (ink.r << 16 | ink.g << 8 | ink.b)
        << " on #" << (against.r << 16 | against.g << 8 | against.b) << std::dec;
  }
}

TEST_P(ScreenLooks, SiblingCaptionButtonsWriteOneSize) {
  // Caption buttons of one size under one parent: their captions' painted sizes.
  std::map<std::string, std::vector<std::pair<std::string, int>>> groups;
  for (GameObject* o : TopLayer(out->renderer().drawn(), *scene)) {
    if ((o->name() != "Text" && o->name() != "Caption") || !o->parent() || !o->parent()->GetComponent<engine::Button>())
      continue;
    const auto* text = o->GetComponent<engine::Text>();
    Drawn d;
    if (!text || !Layout(o, *text, d)) continue;
    const GameObject* button = o->parent();
    const Vec2 size = button->transform().sizeDelta();
    std::ostringstream key;
    key << PathOf(button->parent()) << " " << size.x << "x" << size.y;
    groups[key.str()].emplace_back(text->text, d.request.px);
  }
  for (const auto& [key, members] : groups)
    for (const auto& [caption, px] : members)
      EXPECT_EQ(px, members.front().second) << key << ": \"" << caption << "\" at " << px << " px beside \"" << members.front().first << "\"";
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const char* lang : {"en", "ko"})
    for (const std::string& screen : app::ShotScreens()) cases.push_back({screen, lang});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLooks, ::testing::ValuesIn(Cases()), [](const auto& param) {
  std::string name = param.param.screen + "_" + param.param.lang;
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
});

}  // namespace
