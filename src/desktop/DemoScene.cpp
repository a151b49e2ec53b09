/*
 * Builds stand-alone scenes out of plain images and texts: a board that answers taps, a pop-up to
 * lay over it, and a gallery of sprites. Two small helpers create the objects, and the scene owns
 * them; the DemoScene struct only carries pointers to those that change later. SetDemoBlock is the
 * one place that changes a cell's block, used both for the first fill and by the component that
 * handles taps. That component finds the cell from the same position function that laid out the
 * board, so picture and touch agree.
 */
#include "desktop/DemoScene.h"

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioBackend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "services/BlockPalette.h"
#include "services/CanvasScaleSetter.h"

namespace desktop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kColumns = 5, kRows = 8;
const Vec2 kBoardAt{0, -62};
// A block is 4 units smaller than its cell each way, 2 on each side.
const Vec2 kCellSize{138, 120}, kBlockSize{134, 116};

GameObject* AddImage(engine::Scene& scene, const std::string& name, GameObject* parent, const std::string& sprite,
                     Vec2 at, Vec2 size, Color color = Color::White()) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetAnchoredPosition(at);
  o->transform().SetSizeDelta(size);
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->color = color;
  return o;
}

// Returns the component, so a caller can go on to change the text or its wrapping; AddImage
// returns the object instead, because callers use it as a parent.
engine::Text* AddText(engine::Scene& scene, const std::string& name, GameObject* parent, const std::string& text,
                      Vec2 at, Vec2 size, float fontSize, int font, int style, Color color = Color::White()) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetAnchoredPosition(at);
  o->transform().SetSizeDelta(size);
  auto* t = o->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->font = font;
  t->materialStyle = style;
  t->color = color;
  return t;
}

// Level 0 shows 2 and level 12 shows 1 << 13 = 8192. The 64-bit shift leaves room for far higher
// levels than an int would.
std::string NumberOf(int level) { return std::to_string(1LL << (level + 1)); }

// Taps on the board raise the block under the finger.
class DemoTapper : public engine::Component {
 public:
  // Copies the struct, so its pointers must already be filled in, and the objects must live as
  // long as this component uses them.
  DemoTapper(const DemoScene& demo, engine::AudioBackend* audio) : m_Demo(demo), m_Audio(audio) {}
  void Update() override {
    auto& input = scene().input();
    // Only the frame in which the first finger lands counts, so holding it down does not raise the
    // block again and again.
    if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    const Vec2 canvas = scene().ScreenToCanvas(input.GetTouch(0).position);
    const Vec2 local = m_Demo.board->transform().CanvasToLocal(canvas);
    int best = -1;
    // Neighbouring centres lie about 120 units apart in all six directions, so a radius of 60
    // gives each cell its own circle. A tap 60 or more from every centre picks no cell.
    float bestDistance = 60;
    for (int i = 0; i < kColumns * kRows; ++i) {
      const float d = engine::Distance(local, DemoCellPosition(i % kColumns, i / kColumns));
      if (d < bestDistance) bestDistance = d, best = i;
    }
    // Counted before the miss is sorted out, so a tap beside the board also moves the counter.
    ++m_Taps;
    m_Demo.taps->text = "Taps: " + std::to_string(m_Taps);
    if (best < 0) return;
    GameObject* block = m_Demo.blocks[best];
    int level = 0;
    if (block->activeSelf()) {
      const std::string& s = block->GetComponent<engine::Image>()->sprite;
      // The level is not stored anywhere else: it is read back from the sprite name, after a
      // four-character prefix. A change to that naming must be made here too.
      level = std::stoi(s.substr(4)) + 1;
    }
    // The level after the highest wraps to 0. The sound below looks at the level before wrapping,
    // so that case still plays "Merge", and only a block placed on an empty cell plays "Block".
    SetDemoBlock(m_Demo, best, level % palette::kBlockLevels);
    if (m_Audio) m_Audio->Play(level > 0 ? "Merge" : "Block", 1, 1, false);
  }

 private:
  DemoScene m_Demo;
  engine::AudioBackend* m_Audio;
  int m_Taps = 0;
};

}  // namespace

Vec2 DemoCellPosition(int x, int y) {
  // Column 2 is the middle one, and even columns sit half a cell higher, which makes the hexagons
  // interlock. Cell (2, 0) is at (0, -300) and cell (1, 3) at (-103.92, 0). Row 0 is the lowest.
  return {(x - 2) * 103.92f, y * 120.0f + (x % 2 == 0 ? 60.0f : 0.0f) - 360.0f};
}

// The index must lie within the 40 cells, as it is not checked. An emptied cell keeps its block
// object, merely inactive, so it can be shown again without building anything.
void SetDemoBlock(DemoScene& demo, int index, int level) {
  GameObject* block = demo.blocks[index];
  if (level < 0) {
    block->SetActive(false);
    return;
  }
  block->SetActive(true);
  block->GetComponent<engine::Image>()->sprite = engine::sprites::Hex(level);
  // Relies on the number label being the block's first child, as BuildDemoScene creates it;
  // another child put before it would break this.
  auto* number = block->children().front()->GetComponent<engine::Text>();
  number->text = NumberOf(level);
  number->color = palette::BlockTextColor(level);
  // The size drops as digits are added: level 9 is 1024, the first with four digits, and level 13
  // is 16384, the first with five.
  number->fontSize = level < 9 ? 46 : level < 13 ? 38 : 30;
}

DemoScene BuildDemoScene(engine::Scene& scene, const DemoOptions& options) {
  DemoScene demo;
  // The window loop looks this object up by the name "Canvas" to measure the scale again after a
  // resize, so the name and the scale setter below belong together.
  demo.canvas = scene.CreateObject("Canvas");
  demo.canvas->transform().StretchToParent();
  demo.canvas->AddComponent<CanvasScaleSetter>();
  GameObject* bg = AddImage(scene, "Background", demo.canvas, "bg", {}, {});
  bg->transform().StretchToParent();
  bg->GetComponent<engine::Image>()->raycastTarget = false;

  demo.english = AddText(scene, "Title", demo.canvas, "Vorrel 2048", {0, 585}, {640, 100}, 68, 0, 3);
  demo.korean = AddText(scene, "Subtitle", demo.canvas, "블록을 쏘아 합쳐 보세요!", {0, 518}, {640, 60}, 36, 1, 1,
                        Color::Hex(0xFFE9A8));
  GameObject* coinPanel = AddImage(scene, "CoinPanel", demo.canvas, "panel/pill", {-210, 472}, {220, 64},
                                   Color::Hex(0x000000, 0.35f));
  AddImage(scene, "Coin", coinPanel, "icon/coin", {-80, 0}, {72, 72});
  AddText(scene, "Coins", coinPanel, "1,250", {20, 0}, {140, 60}, 34, 0, 2);
  AddImage(scene, "Hammer", demo.canvas, "icon/hammer", {170, 472}, {76, 76});
  AddImage(scene, "Changer", demo.canvas, "icon/changer", {265, 472}, {76, 76});

  demo.board = scene.CreateObject("Board", demo.canvas);
  demo.board->transform().SetAnchoredPosition(kBoardAt);
  demo.board->transform().SetSizeDelta({560, 1000});
  demo.board->transform().SetLocalScale(0.86f);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int x = i % kColumns, y = i / kColumns;
    demo.cells.push_back(AddImage(scene, "Cell" + std::to_string(i), demo.board, engine::sprites::kEmptyCell,
                                  DemoCellPosition(x, y), kCellSize));
  }
  // A second loop, so that all the blocks come after all the cells among the board's children.
  // Both loops run in the same order, which lets one index serve both lists.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int x = i % kColumns, y = i / kColumns;
    GameObject* block = AddImage(scene, "Block" + std::to_string(i), demo.board, engine::sprites::Hex(0),
                                 DemoCellPosition(x, y), kBlockSize);
    engine::Text* number = AddText(scene, "Number", block, "2", {0, 4}, {118, 80}, 46, 0, 2);
    number->autoSize = true;
    number->wordWrap = false;
    demo.blocks.push_back(block);
    block->SetActive(false);
  }
  // Fill from the ceiling (the top row) down.
  for (int n = 0; n < options.blocks && n < kColumns * kRows; ++n) {
    // Row 7 is the top one: n = 0 gives index 35 and n = 7 gives 6 * 5 + 2 = 32. The default 14
    // blocks fill two rows and four cells of the third.
    const int index = (kRows - 1 - n / kColumns) * kColumns + n % kColumns;
    // Steps of 7 keep neighbours on different levels, and the result is the same on each run, with
    // no random source involved.
    SetDemoBlock(demo, index, (n * 7 + n / 5) % palette::kBlockLevels);
  }

  GameObject* play = AddImage(scene, "Play", demo.canvas, "button/green", {0, -555}, {300, 100});
  AddText(scene, "Label", play, "PLAY", {0, 4}, {300, 90}, 52, 0, 2);
  demo.taps = AddText(scene, "Taps", demo.canvas, "Taps: 0", {0, -620}, {400, 50}, 30, 0, 1);
  const char* words[] = {"Best 8192", "점수 12,345", "Combo x3", "다음 블록", "Round 1", "남은 시간 2:59",
                         "Level 7", "최고 기록!", "Tap to continue", "일시 정지", "Score", "설정"};
  for (int i = 0; i < options.labels; ++i) {
    // Odd entries of the word list are Korean and need font 1. The list has an even length, so
    // this still holds when the index wraps round.
    const bool ko = i % 2 == 1;
    // Even labels go left and odd ones right, on three lines: i = 5 stands on the right at -545 -
    // 36 * 2 = -617.
    const Vec2 at{i % 2 == 0 ? -262.0f : 262.0f, -545.0f - 36.0f * (i / 2 % 3)};
    AddText(scene, "Label" + std::to_string(i), demo.canvas, words[i % 12], at, {190, 40}, 26, ko ? 1 : 0, i % 4);
  }
  AddImage(scene, "Avatar", demo.canvas, engine::sprites::Avatar(3), {-295, 585}, {90, 90});
  AddImage(scene, "LevelIcon", demo.canvas, engine::sprites::LevelIcon(8), {295, 585}, {84, 84});
  // Added last, because the tapper takes its copy of the struct here; a pointer set afterwards
  // would not reach it.
  demo.canvas->AddComponent<DemoTapper>(demo, options.audio);
  return demo;
}

// Adds to the demo's canvas and leaves the struct unchanged. The buttons are only pictures with
// labels, and DemoTapper goes on reading touches beneath the pop-up.
void AddDemoPopup(engine::Scene& scene, DemoScene& demo) {
  GameObject* shade = AddImage(scene, "Shade", demo.canvas, "", {}, {}, Color::Hex(0x000000, 0.6f));
  shade->transform().StretchToParent();
  GameObject* panel = AddImage(scene, "Panel", demo.canvas, "panel", {0, 20}, {600, 700});
  // Positions are relative to the panel, which is 700 high, so y = 350 centres the header on its
  // top edge.
  GameObject* header = AddImage(scene, "Header", panel, "panel/pill", {0, 350}, {420, 96}, Color::Hex(0xFF9F1C));
  AddText(scene, "Title", header, "NEW RECORD!", {0, 2}, {400, 80}, 48, 0, 3);
  AddImage(scene, "Crown", panel, "icon/crown", {0, 190}, {180, 160});
  AddText(scene, "Score", panel, "12,345", {0, 60}, {500, 90}, 80, 0, 2, Color::Hex(0xFF6B3D));
  AddText(scene, "Message", panel, "최고 기록을 세웠어요!\n보상을 받으세요.", {0, -50}, {520, 110}, 34, 1, 0,
          Color::Hex(0x5A4A6A));
  GameObject* reward = AddImage(scene, "Reward", panel, "panel/pill", {0, -150}, {260, 70}, Color::Hex(0xF1ECF8));
  AddImage(scene, "Coin", reward, "icon/coin", {-80, 0}, {60, 60});
  AddText(scene, "Amount", reward, "x 100", {20, 0}, {150, 60}, 36, 0, 0, Color::Hex(0x5A4A6A));
  GameObject* ok = AddImage(scene, "Claim", panel, "button/green", {-135, -270}, {240, 100});
  AddText(scene, "Label", ok, "CLAIM", {0, 4}, {220, 80}, 40, 0, 2);
  GameObject* ad = AddImage(scene, "Double", panel, "button/purple", {135, -270}, {240, 100});
  AddImage(scene, "Icon", ad, "icon/ad", {-75, 4}, {60, 60});
  AddText(scene, "Label", ad, "x2", {25, 4}, {120, 80}, 40, 0, 2);
}

// Creates its own canvas, so it takes the place of BuildDemoScene in a scene. Any page other than
// 0 or 1 shows the panels and shapes.
void BuildSpriteGallery(engine::Scene& scene, int page) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->transform().StretchToParent();
  canvas->AddComponent<CanvasScaleSetter>();
  AddImage(scene, "Background", canvas, "bg", {}, {})->transform().StretchToParent();
  std::vector<std::string> names;
  if (page == 0) {
    for (int i = 0; i < palette::kBlockLevels; ++i) names.push_back(engine::sprites::Hex(i));
    names.push_back("hex");
    names.push_back("hex/ghost");
    for (const char* n : {"coin", "hammer", "changer", "crown", "check", "hand", "star", "close", "pause", "play",
                          "trophy", "gear", "lock", "plus", "heart", "gift", "ad", "music", "sound", "vibrate", "bell",
                          "home", "retry", "share", "info", "back", "rank", "calendar", "clock", "switch_on",
                          "switch_off", "off"})
      names.push_back(engine::sprites::Icon(n));
  } else if (page == 1) {
    for (int i = 0; i < engine::sprites::kAvatars; ++i) names.push_back(engine::sprites::Avatar(i));
    for (int i = 0; i < engine::sprites::kLevelIcons; ++i) names.push_back(engine::sprites::LevelIcon(i));
  } else {
    for (const char* n : {"panel", "panel/small", "panel/pill", "panel/frame", "button", "button/green", "button/blue",
                          "button/orange", "button/red", "button/purple", "button/grey", "button/yellow", "circle",
                          "ring", "dot", "glow", "white", "particle/dot", "particle/glow", "particle/star",
                          "particle/spark", "particle/square", "particle/ring", "particle/hex", "digit/2", "digit/5",
                          "digit/12"})
      names.push_back(n);
  }
  const int columns = 6;
  for (size_t i = 0; i < names.size(); ++i) {
    // Six to a row, filled from the top left: i = 7 is column 1 of row 1, at (-180, 444).
    const Vec2 at{-300.0f + 120.0f * (i % columns), 570.0f - 126.0f * (i / columns)};
    // Finding the prefix at position 0 is a starts-with test; it picks the shape of the picture's
    // box.
    const bool wide = names[i].rfind("panel", 0) == 0 || names[i].rfind("button", 0) == 0;
    const bool hex = names[i].rfind("hex", 0) == 0;
    AddImage(scene, names[i], canvas, names[i], at + Vec2{0, 12}, wide ? Vec2{110, 70} : hex ? Vec2{104, 90} : Vec2{88, 88});
    // Only names that end in a level may reach stoi, which throws on text such as "ghost". The
    // length test keeps out the bare "hex".
    if (hex && names[i].size() > 4 && names[i] != "hex/ghost") {
      const int level = std::stoi(names[i].substr(4));
      AddText(scene, "n", canvas, NumberOf(level), at + Vec2{0, 14}, {96, 60}, level < 9 ? 36 : 24, 0, 2,
              palette::BlockTextColor(level))->wordWrap = false;
    }
    AddText(scene, "name", canvas, names[i], at + Vec2{0, -48}, {118, 24}, 15, 0, 1)->wordWrap = false;
  }
}

}  // namespace desktop
