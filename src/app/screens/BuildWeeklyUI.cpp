/*
 * Builds the weekly reward popup: three counters, seven day cells, two buttons sharing one place,
 * a chest display over it all and a reward picture for the flight to a counter. The helpers Item,
 * Counter and DayCell make the repeated parts and return what the screen's component has to hold.
 * Creation order matters, because later siblings draw over earlier ones: the chest display follows
 * the cells and buttons, and the flying picture comes last.
 */
#include <string>

#include "app/screens/Builders.h"
#include "app/screens/ScreenKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/rewards/WeeklyDay.h"
#include "screens/rewards/WeeklyItem.h"
#include "screens/rewards/WeeklyShowBox.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/ScreenId.h"
#include "services/TmpLocalization.h"

namespace app {

using engine::Color;
using engine::Vec2;
using namespace kit;
namespace sp = engine::sprites;

namespace {

constexpr Color kInk = Color::Hex(colors::kInk);
constexpr Color kInset = Color::Hex(colors::kInset);
// Becomes the screen's highlightColor, against kInset as the normalColor that the cells start
// with.
constexpr Color kToday = Color::Hex(0xFFD98A);

// A reward display: the picture with its amount under it (the flying one, a `fontSize` of 0,
// shows the picture alone).
WeeklyItem* Item(WeeklyUI& screen, GameObject* parent, const std::string& name, Vec2 pos, float picture,
                 float fontSize) {
  // The margin holds the amount: a picture of 84 gives an object of 124 by 128, with the label
  // centred at y -46.
  GameObject* o = Make(parent, name, pos, {picture + 40, picture + 44});
  auto* item = o->AddComponent<WeeklyItem>();
  item->screen = &screen;
  item->m_img = PictureNode(o, "Img", sp::Icon("coin"), {0, fontSize > 0 ? 14.0f : 0.0f}, {picture, picture});
  // Without an amount m_txt is never assigned here, so code that touches the label, as the chest's
  // reward does below, must pass a fontSize above 0.
  if (fontSize <= 0) return item;
  item->m_txt = Label(o, "Txt", {0, -picture / 2 - 4}, {picture + 40, fontSize + 6}, fontSize, kInk, 0);
  item->m_txt->SetText("0");
  return item;
}

// A counter of the screen: its icon (what the reward flies to) and value.
engine::Text* Counter(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos,
                      engine::RectTransform** iconRect) {
  // The value is returned and the icon's transform goes out through iconRect, which is written
  // unconditionally and so must not be null.
  GameObject* tile = Make(parent, name, pos, {180, 70});
  Picture(tile, "panel/small", kInset);
  *iconRect = &PictureNode(tile, "Icon", sp::Icon(icon), {-56, 0}, {52, 52})->transform();
  engine::Text* value = Label(tile, "Value", {24, 0}, {116, 44}, 32, kInk);
  value->SetText("0");
  return value;
}

// `index` counts from 0 while the object's name and the caption's key count from 1, so index 0
// gives "Day1" and "day1".
WeeklyDay* DayCell(WeeklyUI& screen, GameObject* parent, int index, Vec2 pos, Vec2 size, const std::string& boxArt) {
  GameObject* o = Make(parent, "Day" + std::to_string(index + 1), pos, size);
  auto* day = o->AddComponent<WeeklyDay>();
  day->screen = &screen;
  day->m_img = Picture(o, "panel/small", kInset);
  engine::Text* label = Caption(o, "Label", "day" + std::to_string(index + 1), {0, size.y / 2 - 26}, {size.x - 20, 36},
                                26, kInk);
  day->m_txt = LocalisationOf(label);
  if (day->m_txt) day->m_txt->change = true;  // the screen picks today's and tomorrow's keys
  const float picture = 84;
  day->weeklyItem = Item(screen, o, "Item", {0, -18}, picture, 28);
  day->item = day->weeklyItem->gameObject();
  // Shares the reward's spot in the cell. Both are left switched on here; the cell's component
  // holds each object separately so that either can be hidden.
  day->box = PictureNode(o, "Box", boxArt, {0, -18}, {112, 100})->gameObject();
  return day;
}

}  // namespace

GameObject* BuildWeeklyUI(engine::Scene& scene, GameObject* parent, const UIManager&) {
  GameObject* o = ScreenObject(scene, parent, ScreenName(ScreenId::Weekly));
  auto* ui = o->AddComponent<WeeklyUI>();
  GameObject* panel = Popup(o, "weeklyReward", {0, -10}, {660, 1040});
  ui->normalColor = kInset;
  ui->highlightColor = kToday;
  ui->itemSprites = {sp::Icon("coin"), sp::Icon("hammer"), sp::Icon("changer")};
  // The closed and open lists run in parallel: the same index must mean the same chest in both, as
  // the box copies them pairwise below.
  const std::string closed[] = {sp::Icon("chest1"), sp::Icon("chest2"), sp::Icon("chest3")};
  const std::string open[] = {sp::Icon("chest1_open"), sp::Icon("chest2_open"), sp::Icon("chest3_open")};

  ui->coinTxt = Counter(panel, "Coin", "coin", {-200, 410}, &ui->trIconProduct0);
  ui->hammerTxt = Counter(panel, "Hammer", "hammer", {0, 410}, &ui->trIconProduct1);
  ui->changerTxt = Counter(panel, "Changer", "changer", {200, 410}, &ui->trIconProduct2);
  Caption(panel, "Info", "weeklyInfo", {0, 320}, {600, 80}, 24, kInk);

  const Vec2 cell{192, 210};
  for (int i = 0; i < 6; ++i) {
    // Three columns, two rows: i = 4 gives column 1 and the second row, so {0, -55}. Cells of 192
    // by 210 leave gaps of 10 across and 15 down.
    const Vec2 pos{-202.0f + 202 * (i % 3), i < 3 ? 170.0f : -55.0f};
    ui->weeklyDays[i] = DayCell(*ui, panel, i, pos, cell, closed[WeeklyShowBox::ArtOf(i)]);
  }
  // As wide as the three columns with their gaps: 3 * 192 + 2 * 10 = 596. Its top at -175 keeps
  // the same 15 below the second row.
  ui->weeklyDays[6] = DayCell(*ui, panel, 6, {0, -270}, {596, 190}, closed[2]);

  ui->openBtn = CaptionButton(panel, "GetBtn", "button/green", {0, -430}, buttons::kPrimary, "getReward",
                              "WeeklyUI.GetButtonClick", On(*ui, &WeeklyUI::GetButtonClick), "gift");
  ui->closeBtn = CaptionButton(panel, "CloseBtn", "button/blue", {0, -430}, buttons::kPrimary, "close",
                               "WeeklyUI.ExitButtonClick", On(*ui, &WeeklyUI::ExitButtonClick));
  // Both buttons occupy the same place, so just one may be on at a time; the screen starts with
  // the reward's.
  ui->closeBtn->gameObject()->SetActive(false);

  // The box plays over the whole screen, on a veil of its own that dims everything else (the
  // cells, the seventh day and the buttons alike) until the reward has flown to its counter.
  GameObject* show = Make(panel, "ShowBox", {0, 40}, {660, 660});
  auto* box = show->AddComponent<WeeklyShowBox>();
  box->screen = ui;
  PictureNode(show, "Veil", "white", {0, -30}, {2400, 3200}, Color::Hex(colors::kBackdrop, 0.85f));
  PictureNode(show, "Glow", "glow", {0, 10}, {460, 460}, Color::Hex(0xFFD23F, 0.55f));
  box->closedBox = PictureNode(show, "ClosedBox", closed[0], {0, -40}, {300, 270});
  box->openBox = PictureNode(show, "OpenBox", open[0], {0, -40}, {300, 270});
  // Open and closed chest have the same place and size, so swapping them does not shift the
  // picture.
  box->openBox->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    box->closeSprite[i] = closed[i];
    box->openSprite[i] = open[i];
  }
  // Above the open lid, its amount clear of the chest.
  box->weeklyItem = Item(*ui, show, "Reward", {0, 200}, 120, 40);
  // The label exists because this item was made with a fontSize of 40. It reaches down to y 113,
  // while the chest's picture ends at 95.
  box->weeklyItem->m_txt->color = Color::Hex(colors::kGold);
  box->weeklyItem->m_txt->materialStyle = 1;
  box->weeklyItem->gameObject()->SetActive(false);
  // Switched off once its parts are in place, so the veil does not cover the screen from the
  // start.
  show->SetActive(false);
  ui->weeklyShowBox = box;

  // Made without an amount, and after the chest display, so it is drawn above the veil.
  ui->weeklyItem = Item(*ui, panel, "FlyItem", WeeklyUI::kFlightStart, 110, 0);
  ui->weeklyItem->gameObject()->SetActive(false);
  return o;
}

}  // namespace app
