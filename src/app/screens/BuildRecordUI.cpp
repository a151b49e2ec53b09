#include "app/screens/Builders.h"

#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/RecordUI.h"
#include "screens/UIManager.h"
#include "services/BlockPalette.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace kit;

namespace {

// A small stat tile: icon, caption above, value below.
engine::Text* Tile(GameObject* parent, const std::string& name, const std::string& key, const std::string& icon,
                   Vec2 pos) {
  GameObject* tile = Make(parent, name, pos, {238, 80});
  Picture(tile, "panel/small", Color::Hex(colors::kInset));
  PictureNode(tile, "Icon", engine::sprites::Icon(icon), {-86, 0}, {50, 50});
  Caption(tile, "Caption", key, {26, 18}, {170, 34}, 22, Color::Hex(colors::kSubtle));
  engine::Text* value = Label(tile, "Value", {26, -16}, {170, 40}, 32, Color::Hex(colors::kInk), 0);
  value->SetText("0");
  return value;
}

}  // namespace

engine::GameObject* BuildRecordUI(engine::Scene& scene, engine::GameObject* parent) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kRecordUI);
  auto* ui = o->AddComponent<RecordUI>();
  // Init places the pop-up at (0, -27), 540 x 550.
  GameObject* panel = Popup(o, "records", {0, -27}, {540, 550});
  ui->popupRectTran = &panel->transform();

  ui->coinTxt = Tile(panel, "Coin", "coin", "coin", {-126, 158});
  GameObject* rank = Make(panel, "RankGroup", {126, 158}, {238, 80});
  ui->rankTxt = Tile(rank, "Rank", "myRank", "trophy", {});
  ui->rankObj = rank;
  ui->bestScoreTxt = Tile(panel, "BestScore", "bestScore", "crown", {-126, 74});
  ui->playTxt = Tile(panel, "Play", "playCount", "play_round", {126, 74});

  Caption(panel, "Collection", "collection", {0, 20}, {300, 28}, 24, Color::Hex(colors::kInk), 0);
  // Levels 9 to 18 (1024 to 2^19), two rows of five.
  for (int k = 0; k < 10; ++k) {
    const int level = 9 + k;
    const Vec2 pos{-200.0f + 100 * (k % 5), k < 5 ? -42.0f : -132.0f};
    GameObject* cell = Make(panel, "Collection" + std::to_string(k), pos, {96, 100});
    GameObject* hex = Make(cell, "Block", {0, 14}, {72, 62});
    Picture(hex, engine::sprites::Hex(level));
    const long long value = 1LL << (level + 1);
    // In full, as the board writes a block, shrunk to fit the small hexagon.
    const std::string shown = std::to_string(value);
    engine::Text* num = Label(hex, "Num", {0, 0}, {52, 30}, 22, palette::BlockTextColor(level), 0);
    num->autoSize = true;  // inside the hexagon's face
    num->fontSizeMin = 10;
    num->text = shown;
    ui->collectionTxt[k] = Label(cell, "Count", {0, -34}, {90, 28}, 22, Color::Hex(colors::kInk), 0);
    ui->collectionTxt[k]->SetText("0");
  }

  CaptionButton(panel, "Share", "button/purple", {-112, -234}, {210, 70}, "share", "RecordUI.ShareBtn",
                [ui] { ui->ShareBtn(); });
  CaptionButton(panel, "Close", "button/grey", {112, -234}, {210, 70}, "close", "RecordUI.Exit", [ui] { ui->Exit(); });
  return o;
}

}  // namespace app
