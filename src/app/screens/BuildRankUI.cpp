/*
 * Creates the leaderboard screen: column headings, a scrolling list, a message for an empty list,
 * and the player's own row beneath. All rows are made up front and hidden, so RankUI has a fixed
 * pool to fill and show instead of creating nodes as results arrive. Headings, list rows and the
 * player's row take their column positions from the same constants, which keeps them aligned.
 * RankUI gets the scroll view, its content, the row height and the texts it writes to.
 */
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/MenuBackground.h"
#include "app/screens/ScreenKit.h"
#include "screens/online/RankNode.h"
#include "screens/online/RankUI.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprites.h"
#include "screens/UIManager.h"

namespace app {
namespace {

using namespace kit;
using colors::kMenuInk;
namespace sp = engine::sprites;

// One row per place the leaderboard read returns (its top 100).
constexpr int kRows = 100;
constexpr Vec2 kPanelSize{660, 1040};
constexpr Vec2 kListSize{600, 770};
constexpr float kListY = 35;
constexpr float kRowHeight = 78;
// The row is 24 narrower than the list, which leaves 12 free on each side when centred.
constexpr float kRowWidth = 576;
// The first three places wear gold, silver and bronze.
constexpr unsigned kMedals[] = {0xF2B824, 0xA9B4C2, 0xC9814A};

// The columns of a row and of the heading: place, name, score.
constexpr float kPlaceX = -218, kPlaceW = 110;
// The columns must not overlap: place spans -273 to -163, name -149 to 121, and score 121 to 271.
// Name and score already touch, so widening either means moving the other. All stay within the
// row's half width of 288.
constexpr float kNameX = -14, kNameW = 270;
constexpr float kScoreX = 196, kScoreW = 150;

engine::Text* Column(GameObject* row, const std::string& name, float x, float w, float fontSize, Color color,
                     engine::TextAlign align) {
  engine::Text* t = Label(row, name, {x, 0}, {w, 48}, fontSize, color, 0);
  t->alignment = align;
  return t;
}

void Row(GameObject* content, int index) {
  // Rows hang from the content's top centre, so y grows downwards: row 0 is at -4, row 1 at -82,
  // row 2 at -160. A height of 70 in a step of 78 leaves a gap of 8.
  GameObject* o = Anchored(content, "RankNode" + std::to_string(index), {0.5f, 1},
                           {0, -kRowHeight * static_cast<float>(index) - 4}, {kRowWidth, kRowHeight - 8});
  Picture(o, "panel/small", Color::Hex(colors::kPanel));
  auto* node = o->AddComponent<RankNode>();
  Color placeInk = kMenuInk;
  // This check also keeps the index inside kMedals, which has just three entries.
  if (index < 3) {
    PictureNode(o, "Medal", "panel/pill", {kPlaceX, 0}, {96, 52}, Color::Hex(kMedals[index]));
    placeInk = Color::White();
  }
  // Narrower than kPlaceW, so that the number stays inside the 96 wide medal.
  node->rankTxt = Column(o, "Rank", kPlaceX, 88, 30, placeInk, engine::TextAlign::Center);
  // White on a medal reads only with the kit's dark outline.
  if (index < 3) node->rankTxt->materialStyle = 2;
  node->nameTxt = Column(o, "Name", kNameX, kNameW, 30, kMenuInk, engine::TextAlign::Left);
  node->scoreTxt = Column(o, "Score", kScoreX, kScoreW, 32, kMenuInk, engine::TextAlign::Right);
  o->SetActive(false);
}

// The player's own row under the list.
void MyRow(GameObject* panel, RankUI* rank) {
  // Spans -480 to -360, which leaves 10 below the list's lower edge at -350.
  GameObject* mine = Make(panel, "MyRank", {0, -420}, {kRowWidth + 24, 120});
  Picture(mine, "panel/small", Color::Hex(colors::kRibbon));
  engine::Text* caption = Caption(mine, "Caption", "myRank", {-170, 36}, {240, 34}, 24, Color::White(), 2);
  caption->alignment = engine::TextAlign::Left;
  // The inner node is as wide as a list row, so the shared column offsets fall in the same places
  // although the bar around it is wider.
  GameObject* line = Make(mine, "Line", {0, -14}, {kRowWidth, 60});
  rank->myRankTxt = Column(line, "Rank", kPlaceX, kPlaceW, 36, Color::White(), engine::TextAlign::Center);
  rank->myNickNameTxt = Column(line, "Name", kNameX, kNameW, 32, Color::White(), engine::TextAlign::Left);
  rank->myScoreTxt = Column(line, "Score", kScoreX, kScoreW, 36, Color::White(), engine::TextAlign::Right);
  // Column takes no outline style, so it is set afterwards, as for the medal rows.
  for (engine::Text* t : {rank->myRankTxt, rank->myNickNameTxt, rank->myScoreTxt}) t->materialStyle = 2;
}

}  // namespace

GameObject* BuildRankUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* screen = ScreenObject(scene, parent, UIManager::kRankUI);
  auto* rank = screen->AddComponent<RankUI>();
  AddMenuBackground(screen);
  GameObject* panel = MenuPopup(screen, kPanelSize, "ranking", "RankUI.Exit", On(*rank, &RankUI::Exit));

  // The list's top is at 35 + 385 = 420, so the heading's centre is at 450 and its lower edge at
  // 430, 10 above the list.
  GameObject* heading = Make(panel, "Heading", {0, kListY + kListSize.y / 2 + 30}, {kRowWidth, 40});
  const struct {
    const char* key;
    float x, w;
    engine::TextAlign align;
  } columns[] = {{"place", kPlaceX, kPlaceW, engine::TextAlign::Center},
                 {"nickname", kNameX, kNameW, engine::TextAlign::Left},
                 {"score", kScoreX, kScoreW, engine::TextAlign::Right}};
  for (const auto& c : columns)
    Caption(heading, c.key, c.key, {c.x, 0}, {c.w, 36}, 24, kMenuInk)->alignment = c.align;

  const ScrollList list = MakeScrollList(panel, {0, kListY}, kListSize);
  rank->scroll = list.scroll;
  rank->content = list.content;
  // This has to stay the step that Row uses for placing, or RankUI would reckon with a different
  // height than the rows have.
  rank->rowHeight = kRowHeight;
  for (int i = 0; i < kRows; ++i) Row(list.content, i);
  // No rows yet: the podium, what it means, and how to get on it, in the list's middle.
  GameObject* empty = Make(list.well, "Empty", {}, {560, 400});
  PictureNode(empty, "Podium", sp::Icon("podium"), {0, 80}, {150, 150});
  Caption(empty, "Caption", "noRank", {0, -40}, {520, 60}, 36, kMenuInk);
  Caption(empty, "Hint", "noRankHint", {0, -110}, {520, 70}, 28, Color::Hex(colors::kSubtle));
  // This is the whole group of picture and two captions, not a single text. It hangs on the list's
  // well rather than on the content that holds the rows.
  rank->emptyTxt = empty;

  // The corner's close is its one way out.
  MyRow(panel, rank);
  return screen;
}

}  // namespace app
