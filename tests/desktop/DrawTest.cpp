// Draws scenes offscreen with the software renderer and checks the pixels that come out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "desktop/DemoScene.h"
#include "desktop/Offscreen.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Sprites.h"
#include "services/BlockPalette.h"

using namespace engine;
using desktop::Offscreen;

namespace {

constexpr int kW = 540, kH = 960;

struct Frame {
  std::vector<Uint32> px;
  SDL_Color At(const Offscreen& out, Vec2 canvas, const Scene& scene) const {
    const Vec2 s = scene.CanvasToScreen(canvas);
    return out.Pixel(static_cast<int>(s.x), static_cast<int>(kH - s.y));
  }
};

class Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->screen().width = kW;
    scene->screen().height = kH;
    out = std::make_unique<Offscreen>(kW, kH);
    ASSERT_TRUE(out->ok());
  }
  std::vector<Uint32> Snapshot() {
    out->Draw(*scene);
    const SDL_Surface* s = out->surface();
    std::vector<Uint32> px(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&px[static_cast<size_t>(y) * s->w], static_cast<const Uint8*>(s->pixels) + y * s->pitch, s->w * 4);
    return px;
  }
  // The pixel under a canvas point, in the last drawing.
  SDL_Color At(Vec2 canvas) const {
    const Vec2 s = scene->CanvasToScreen(canvas);
    return out->Pixel(static_cast<int>(s.x), static_cast<int>(kH - s.y));
  }
  SDL_Color AtObject(GameObject* o, Vec2 local = {}) const { return At(o->transform().LocalToCanvas(local)); }
  GameObject* Rect(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color c, const std::string& sprite = "") {
    GameObject* o = scene->CreateObject(name, parent);
    o->transform().SetAnchoredPosition(at);
    o->transform().SetSizeDelta(size);
    auto* img = o->AddComponent<Image>();
    img->color = c;
    img->sprite = sprite;
    return o;
  }

  std::unique_ptr<Scene> scene;
  std::unique_ptr<Offscreen> out;
};

bool Near(SDL_Color a, Color b, int tolerance) {
  auto d = [](int x, float y) { return std::abs(x - static_cast<int>(y * 255 + 0.5f)); };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Turned pictures are sampled by another path than upright ones: allow a step or two.
bool Close(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6; }
int Distance(Uint32 a, Uint32 b) {
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8) d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return d;
}

::testing::AssertionResult HasColour(SDL_Color got, Color want, int tolerance) {
  if (Near(got, want, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
                                       << int(want.r * 255) << "," << int(want.g * 255) << "," << int(want.b * 255);
}

}  // namespace

TEST_F(Draw, BlockCentreHasItsLevelColour) {
  desktop::DemoScene demo = desktop::BuildDemoScene(*scene, {0, 0});
  const int levels[] = {0, 1, 5, 6, 9, 12, 17, 18};
  for (int i = 0; i < 8; ++i) {
    desktop::SetDemoBlock(demo, 20 + i, levels[i]);
    demo.blocks[20 + i]->children().front()->SetActive(false);  // the number would cover the centre
  }
  Snapshot();
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(HasColour(AtObject(demo.blocks[20 + i]), palette::BlockColor(levels[i]), 10)) << "level " << levels[i];
}

TEST_F(Draw, HiddenObjectsDrawNothing) {
  desktop::DemoScene demo = desktop::BuildDemoScene(*scene, {14, 4});
  GameObject* block = demo.blocks[37];
  ASSERT_TRUE(block->activeSelf());
  const auto withBlock = Snapshot();
  block->SetActive(false);
  const auto hidden = Snapshot();
  EXPECT_NE(withBlock, hidden);
  scene->Destroy(block);
  EXPECT_EQ(Snapshot(), hidden) << "a hidden block must leave no pixel behind";

  // Hiding a parent hides everything under it.
  demo.board->SetActive(false);
  const auto boardHidden = Snapshot();
  scene->Destroy(demo.board);
  EXPECT_EQ(Snapshot(), boardHidden);
}

TEST_F(Draw, FillAmountDrawsThatPartOfTheCell) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* cell = Rect("Cell", canvas, {}, {276, 240}, Color::White(), sprites::kEmptyCell);
  auto* img = cell->GetComponent<Image>();
  struct Case {
    FillMethod method;
    int origin;
    Vec2 filled, empty;  // local points
  } const cases[] = {
      {FillMethod::Vertical, 0, {0, -60}, {0, 60}},     {FillMethod::Vertical, 1, {0, 60}, {0, -60}},
      {FillMethod::Horizontal, 0, {-70, 0}, {70, 0}},   {FillMethod::Horizontal, 1, {70, 0}, {-70, 0}},
      {FillMethod::Radial360, 0, {70, 10}, {-70, 10}},  // clockwise from the top: the right half
  };
  for (const auto& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = 1;
    const auto full = Snapshot();
    const SDL_Color fullFilled = AtObject(cell, c.filled);
    img->fillAmount = 0;
    const auto none = Snapshot();
    const SDL_Color noneEmpty = AtObject(cell, c.empty);
    img->fillAmount = 0.5f;
    const auto half = Snapshot();
    EXPECT_TRUE(Close(AtObject(cell, c.filled), fullFilled)) << int(c.method) << "/" << c.origin;
    EXPECT_TRUE(Same(AtObject(cell, c.empty), noneEmpty)) << int(c.method) << "/" << c.origin;
    EXPECT_FALSE(Close(fullFilled, noneEmpty));
    // About half of the cell's pixels are drawn.
    size_t cellPixels = 0, drawn = 0;
    for (size_t i = 0; i < full.size(); ++i) {
      if (full[i] == none[i]) continue;
      ++cellPixels;
      if (Distance(half[i], full[i]) < Distance(half[i], none[i])) ++drawn;
    }
    ASSERT_GT(cellPixels, 20000u);
    EXPECT_NEAR(double(drawn) / cellPixels, 0.5, 0.06) << int(c.method) << "/" << c.origin;
  }
}

TEST_F(Draw, LaterSiblingCoversEarlierAndSortOrderWins) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* red = Rect("Red", canvas, {}, {200, 200}, Color::Hex(0xFF0000));
  GameObject* blue = Rect("Blue", canvas, {50, 0}, {200, 200}, Color::Hex(0x0000FF));
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), Color::Hex(0x0000FF), 1));
  EXPECT_TRUE(HasColour(At({-80, 0}), Color::Hex(0xFF0000), 1));
  blue->SetAsFirstSibling();
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), Color::Hex(0xFF0000), 1));
  // A canvas with a higher sort order draws over later siblings.
  red->SetAsFirstSibling();
  auto* sorted = red->AddComponent<Canvas>();
  sorted->overrideSorting = true;
  sorted->sortingOrder = 5;
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), Color::Hex(0xFF0000), 1));
  // Alpha blends with what is under it.
  blue->SetAsLastSibling();
  sorted->overrideSorting = false;
  blue->GetComponent<Image>()->SetAlpha(0.5f);
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), {0.5f, 0, 0.5f, 1}, 3));
  // So does an opaque picture drawn translucent (the dimmed backdrop behind every pop-up).
  blue->GetComponent<Image>()->sprite = "white";
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), {0.5f, 0, 0.5f, 1}, 3));
}

TEST_F(Draw, ScaleAndRotation) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* holder = scene->CreateObject("Holder", canvas);
  GameObject* bar = Rect("Bar", holder, {}, {300, 40}, Color::White());
  holder->transform().SetLocalScale(2);
  Snapshot();
  EXPECT_TRUE(HasColour(At({280, 0}), Color::White(), 1)) << "scaled by the parent";
  EXPECT_TRUE(HasColour(At({0, 60}), Color::Black(), 1));
  bar->transform().SetLocalRotation(90);
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 280}), Color::White(), 1)) << "turned upright";
  EXPECT_TRUE(HasColour(At({200, 0}), Color::Black(), 1));
  bar->transform().SetLocalRotation(45);
  Snapshot();
  EXPECT_TRUE(HasColour(At({150, 150}), Color::White(), 1));
  EXPECT_TRUE(HasColour(At({150, -150}), Color::Black(), 1));
}

TEST_F(Draw, APictureAskingForASmoothTurnIsDrawnInItsPlaceWithSmootherEdges) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* hammer = Rect("Hammer", canvas, {}, {300, 300}, Color::White(), "icon/hammer");
  hammer->transform().SetLocalRotation(-37);
  // How far neighbouring pixels differ, over the frame: stepped edges differ more.
  const auto roughness = [](const std::vector<Uint32>& px) {
    long sum = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 1; x < kW; ++x) sum += Distance(px[static_cast<size_t>(y) * kW + x], px[static_cast<size_t>(y) * kW + x - 1]);
    return sum;
  };
  const std::vector<Uint32> nearest = Snapshot();
  const SDL_Color centre = At({0, 0});
  hammer->GetComponent<Image>()->smoothTurn = true;
  const std::vector<Uint32> smooth = Snapshot();
  EXPECT_TRUE(Close(At({0, 0}), centre)) << "in the same place";
  EXPECT_LT(roughness(smooth), roughness(nearest));
}

TEST_F(Draw, SpritesPaintEveryRecipe) {
  // Every named picture paints something of its own (a broken recipe would paint nothing, or
  // fall back to the plain rectangle of an unknown name).
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* pic = Rect("Pic", canvas, {}, {200, 200}, Color::White());
  auto* img = pic->GetComponent<Image>();
  img->sprite = "no-such-picture";
  const auto plain = Snapshot();
  const char* names[] = {"hex", "hex/0", "hex/ghost", "panel", "panel/pill", "panel/frame", "button", "button/green",
                         "icon/coin", "icon/hammer", "icon/changer", "icon/crown", "icon/check", "icon/hand", "icon/star",
                         "icon/close", "icon/music", "icon/switch_on", "digit/3", "avatar/0", "avatar/17", "level/0", "level/14", "circle", "glow", "bg"};
  for (const char* name : names) {
    img->sprite = name;
    const auto drawn = Snapshot();
    EXPECT_NE(drawn, plain) << name;
  }
}

TEST_F(Draw, MasksClipTheirChildren) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* view = scene->CreateObject("Viewport", canvas);
  view->transform().SetSizeDelta({200, 200});
  view->AddComponent<RectMask>();
  Rect("Content", view, {0, 150}, {100, 200}, Color::White());  // from y 50 to 250
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 80}), Color::White(), 1));
  EXPECT_TRUE(HasColour(At({0, 120}), Color::Black(), 1)) << "outside the mask";
  view->GetComponent<RectMask>()->SetEnabled(false);
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 120}), Color::White(), 1));
}

TEST_F(Draw, ParticlesDrawWhileAlive) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* emitter = scene->CreateObject("Burst", canvas);
  auto* ps = emitter->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->startSpeed = MinMax(0);
  ps->startSize = MinMax(40);
  ps->startColor = Color::Hex(0xFF8800);
  ps->sprite = "particle/square";
  scene->Boot();
  const auto empty = Snapshot();
  ps->Emit(5);
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 0}), Color::Hex(0xFF8800), 3)) << "particles at the emitter";
  ps->Clear();
  EXPECT_EQ(Snapshot(), empty);
}

TEST_F(Draw, PreserveAspectKeepsTheHexagonRegular) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().StretchToParent();
  GameObject* cell = Rect("Cell", canvas, {}, {240, 240}, Color::White(), sprites::Hex(6));
  Snapshot();
  EXPECT_FALSE(HasColour(At({0, 112}), Color::Black(), 30)) << "stretched to the square";
  cell->GetComponent<Image>()->preserveAspect = true;
  Snapshot();
  EXPECT_TRUE(HasColour(At({0, 112}), Color::Black(), 30)) << "a regular hexagon is less tall than wide";
  EXPECT_TRUE(HasColour(At({0, 0}), palette::BlockColor(6), 10));
}

// What lies under an opaque picture over the whole screen (a screen's background) is not drawn:
// its pictures are painted a little each frame while it is covered, and are all there, looking
// as they would, when the cover goes. A cover that lets anything through hides nothing.
TEST_F(Draw, AnOpaqueScreenBackgroundDefersWhatItCovers) {
  auto painted = [this] { return out->renderer().sprites().size() + out->renderer().texts().size(); };
  desktop::BuildDemoScene(*scene, {14, 4});
  const auto uncovered = Snapshot();
  const size_t pictures = painted();

  struct Case {
    const char* name;
    float alpha;
    Vec2 shortBy;  // the cover's size short of the screen's
    bool covers;
  };
  for (const Case c : {Case{"opaque", 1, {}, true}, Case{"translucent", 0.5f, {}, false},
                       Case{"short of the screen", 1, {0, 40}, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    desktop::DemoScene demo = desktop::BuildDemoScene(*scene, {14, 4});
    GameObject* cover = Rect("Cover", demo.canvas, {}, {}, Color{1, 1, 1, c.alpha}, "bg");
    cover->transform().StretchToParent();
    cover->transform().SetSizeDelta({-c.shortBy.x, -c.shortBy.y});
    auto covered = Snapshot();
    if (!c.covers) {
      EXPECT_GE(painted(), pictures) << "everything painted at once";
      continue;
    }
    EXPECT_LT(painted(), pictures / 2) << "the covered pictures wait";
    // The demo draws the same background picture beneath its board: the cover adds none.
    for (int i = 0; i < 300 && painted() < pictures; ++i) covered = Snapshot();
    EXPECT_EQ(painted(), pictures) << "all painted by now";
    cover->SetActive(false);
    EXPECT_EQ(Snapshot(), uncovered);
    EXPECT_EQ(painted(), pictures) << "nothing left to paint when the cover goes";
    // Under the cover nothing shows: the same pixels as the cover over an empty scene.
    SetUp();
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->transform().SetSizeDelta({720, 1280});
    GameObject* alone = Rect("Cover", canvas, {}, {}, Color::White(), "bg");
    alone->transform().StretchToParent();
    EXPECT_EQ(Snapshot(), covered);
  }
}

// A picture whose size changes every frame (a scale tween) is stretched from the size already
// painted instead of painted anew each frame; once it rests, its exact size is painted and the
// frame is the one a fresh renderer draws.
TEST_F(Draw, AResizingPictureIsStretchedUntilItRests) {
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->transform().SetSizeDelta({720, 1280});
  GameObject* block = Rect("Block", canvas, {}, {160, 139}, Color::White(), engine::sprites::Hex(9));
  Snapshot();
  const size_t painted = out->renderer().sprites().size();
  for (int step = 1; step <= 5; ++step) {
    block->transform().SetLocalScale(1 + 0.04f * step);
    Snapshot();
    EXPECT_EQ(out->renderer().sprites().size(), painted) << "step " << step;
    EXPECT_TRUE(HasColour(AtObject(block), palette::BlockColor(9), 12)) << "step " << step;
  }
  const auto resting = Snapshot();  // the same size as the frame before: painted exactly
  EXPECT_EQ(out->renderer().sprites().size(), painted + 1);
  out = std::make_unique<Offscreen>(kW, kH);  // a fresh renderer paints every picture exactly
  EXPECT_EQ(Snapshot(), resting);
}

// A long game paints label after label that never comes back (a score counting up): once the
// labels kept pass their budget in bytes, those not drawn for a while go, so memory stays flat
// however long it plays (a bound in count alone let it grow to hundreds of labels).
TEST_F(Draw, LabelsThatNeverComeBackAreNotKeptPastTheBudget) {
  desktop::DemoScene demo = desktop::BuildDemoScene(*scene, {14, 4});
  demo.english->fontSize = 120;
  size_t most = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    demo.english->text = std::to_string(100000 + frame * 7);
    out->Draw(*scene);
    if (frame >= 600) most = std::max(most, out->renderer().texts().size());
  }
  // What was drawn in the last 90 frames stays; little else.
  EXPECT_LT(most, 160u);
}
