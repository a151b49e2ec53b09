#include "app/screens/Builders.h"

#include "app/screens/MenuBackground.h"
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
  GameObject* tile = Make(parent, name, pos, {238, 72});
  Picture(tile, "panel/small", Color::Hex(colors::kInset));
  PictureNode(tile, "Icon", engine::sprites::Icon(icon), {-86, 0}, {48, 48});
  Caption(tile, "Caption", key, {26, 17}, {170, 30}, 21, Color::Hex(colors::kSubtle));
  engine::Text* value = Label(tile, "Value", {26, -14}, {170, 36}, 30, Color::Hex(colors::kInk), 0);
  value->SetText("0");
  return value;
}

// One made number of the collection: its block, the number in full inside it, and below it how
// often it was made.
engine::Text* Collected(GameObject* panel, int k, Vec2 pos) {
  const int level = 9 + k;
  GameObject* cell = Make(panel, "Collection" + std::to_string(k), pos, {100, 108});
  GameObject* hex = Make(cell, "Block", {0, 13}, {100, 87});
  Picture(hex, engine::sprites::Hex(level));
  // In full, as the board writes a block, across the hexagon's widest line (its middle, from
  // corner to corner, inside the rim): six digits still write at about 21 px.
  engine::Text* num = Label(hex, "Num", {0, 0}, {90, 36}, 30, palette::BlockTextColor(level), 0);
  num->autoSize = true;
  num->fontSizeMin = 12;
  num->text = std::to_string(1LL << (level + 1));
  engine::Text* count = Label(cell, "Count", {0, -41}, {90, 24}, 22, Color::Hex(colors::kInk), 0);
  count->SetText("0");
  return count;
}

}  // namespace

engine::GameObject* BuildRecordUI(engine::Scene& scene, engine::GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, UIManager::kRecordUI);
  auto* ui = o->AddComponent<RecordUI>();
  // Init places the pop-up at (0, -27), 540 x 550.
  AddMenuBackground(o);
  GameObject* panel = Popup(o, "records", {0, -27}, {540, 550});
  ui->popupRectTran = &panel->transform();

  ui->coinTxt = Tile(panel, "Coin", "coin", "coin", {-126, 160});
  GameObject* rank = Make(panel, "RankGroup", {126, 160}, {238, 72});
  ui->rankTxt = Tile(rank, "Rank", "myRank", "trophy", {});
  ui->rankObj = rank;
  ui->bestScoreTxt = Tile(panel, "BestScore", "bestScore", "crown", {-126, 84});
  ui->playTxt = Tile(panel, "Play", "playCount", "play_round", {126, 84});

  Caption(panel, "Collection", "collection", {0, 32}, {300, 26}, 24, Color::Hex(colors::kInk), 0);
  // Levels 9 to 18 (1024 to 2^19), two rows of five.
  for (int k = 0; k < 10; ++k)
    ui->collectionTxt[k] = Collected(panel, k, {-200.0f + 100 * (k % 5), k < 5 ? -40.0f : -147.0f});

  CaptionButton(panel, "Share", "button/purple", {-112, -236}, {210, 66}, "share", "RecordUI.ShareBtn",
                [ui] { ui->ShareBtn(); });
  CaptionButton(panel, "Close", "button/grey", {112, -236}, {210, 66}, "close", "RecordUI.Exit", [ui] { ui->Exit(); });
  return o;
}

}  // namespace app
