/*
 * Builds the house panels and ad views of three places and stores pointers to them in the
 * manager's units. Each place hangs on a screen the UIManager must already hold; when that is
 * missing, the place is skipped and its unit stays as it was. The settings and title places are
 * made whole here, with an ad panel that starts inactive, while the result place adopts a card
 * already in the screen and adds a house panel at its position. The House records drive the same
 * card and strip builders for both games.
 */
#include "app/NativePlaces.h"

#include <string>

#include "app/screens/ScreenKit.h"
#include "outreach/NativeAdManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"

namespace app {

using namespace kit;
namespace sp = engine::sprites;

namespace {

constexpr Color kWhite = Color::White();
const Color kInk = Color::Hex(colors::kInk);

// One game's house entry, shared by its tall card and its low strips. The handler text only names
// the button for lookup, while the member pointer is what a click runs, so the two must be changed
// together.
struct House {
  const char* name;
  const char* taglineKey;
  unsigned colour;
  const char* handler;
  void (NativeAdManager::*press)();
};
const House kQuillmere{"Quillmere", "adQuillmereTagline", 0x4B3590, "NativeAdManager.Quillmere",
                       &NativeAdManager::Quillmere};
const House kTarnwick{"Tarnwick", "adTarnwickTagline", 0x1C6B70, "NativeAdManager.Tarnwick",
                      &NativeAdManager::Tarnwick};

// The manager outlives the buttons: both belong to the scene.
Action Press(NativeAdManager& manager, void (NativeAdManager::*press)()) {
  return [&manager, press] { (manager.*press)(); };
}

// Looks at direct children only and returns the first with that name. A null parent gives null, so
// lookups can be nested without a check between them.
GameObject* FindChild(GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (GameObject* child : parent->children())
    if (child->name() == name) return child;
  return nullptr;
}

// A tall house card: the game's tile, its name, its line and the store button.
GameObject* HouseCard(GameObject* parent, NativeAdManager& manager, const House& h, Vec2 pos, Vec2 size) {
  GameObject* card = Make(parent, std::string("House") + h.name, pos, size);
  Picture(card, "panel", Color::Hex(h.colour));
  // Offsets run from the card's centre. At a height of 340 the tile sits at 90, the name at 0, the
  // tagline at -50 and the button at -128, whose lower edge is 10 above the card's.
  engine::Image* tile = PictureNode(card, "Icon", "panel/small", {0, size.y / 2 - 80}, {110, 110}, Color::Hex(0xFFF7E8));
  // The tile's picture is the first letter of the name, in the card's own colour.
  Label(tile->gameObject(), "Initial", {}, {96, 96}, 76, Color::Hex(h.colour), 0)->SetText(std::string(1, h.name[0]));
  Label(card, "Name", {0, size.y / 2 - 170}, {size.x - 20, 50}, 38, kWhite, 1)->SetText(h.name);
  engine::Text* line = Caption(card, "Tagline", h.taglineKey, {0, size.y / 2 - 220}, {size.x - 24, 56}, 22, kWhite);
  // Keeps the tagline at its given size of 22 instead of fitting it to the box.
  line->autoSize = false;
  CaptionButton(card, "Store", "button/green", {0, -size.y / 2 + 42}, {size.x - 40, 64}, "adPlayFree", h.handler,
                Press(manager, h.press));
  return card;
}

// A low house strip, itself the store button: the tile, the name and "Play free".
GameObject* HouseStrip(GameObject* parent, NativeAdManager& manager, const House& h, Vec2 pos, Vec2 size) {
  // The strip is the button itself, so a click anywhere on it runs the house's action; the
  // children only decorate it.
  engine::Button* button = ButtonNode(parent, std::string("House") + h.name, "panel/small", pos, size, h.handler,
                                      Press(manager, h.press));
  GameObject* strip = button->gameObject();
  strip->GetComponent<engine::Image>()->color = Color::Hex(h.colour);
  const float left = -size.x / 2;
  // Leaves 9 above and below the tile, and the same 9 to its left. A strip 76 high gets a tile of
  // 58, centred at -89 when the strip is 254 wide.
  const float tileSize = size.y - 18;
  engine::Image* tile =
      PictureNode(strip, "Icon", "panel/small", {left + 9 + tileSize / 2, 0}, {tileSize, tileSize}, Color::Hex(0xFFF7E8));
  Label(tile->gameObject(), "Initial", {}, {tileSize - 8, tileSize - 8}, tileSize * 0.6f, Color::Hex(h.colour), 0)
      ->SetText(std::string(1, h.name[0]));
  // The text starts 9 past the tile and ends 8 before the right edge. For a 254 by 76 strip that
  // is a start of -51 and a width of 170, so the labels centre at 34; a taller strip has a larger
  // tile and less text width.
  const float textLeft = left + 18 + tileSize, textWidth = size.x / 2 - textLeft - 8;
  engine::Text* name = Label(strip, "Name", {textLeft + textWidth / 2, 12}, {textWidth, 34}, 26, kWhite, 1);
  name->SetText(h.name);
  name->alignment = engine::TextAlign::Left;
  engine::Text* play = Caption(strip, "Play", "adPlayFree", {textLeft + textWidth / 2, -18}, {textWidth, 26}, 18,
                               Color::Hex(0xFFE9A8));
  play->alignment = engine::TextAlign::Left;
  return strip;
}

// The ad panel has the full size of the place, the same area the two house cards fill.
void Place0(UIManager& ui, NativeAdManager& manager, NativeUnit& unit) {
  if (!ui.settingUI) return;
  const Vec2 size{520, 340};
  GameObject* place = Make(ui.settingUI, "NativeAd0", TitleUI::kSettingNativeAdPosition, size);
  // The UIManager gets the parent object, so moving it carries the house cards and the ad panel
  // along together.
  ui.nativeAdUI0 = place;
  // Two cards of 254 centred at -133 and 133 reach the edges of the 520 width and leave a gap of
  // 12 between them.
  unit.backPanel1 = HouseCard(place, manager, kQuillmere, {-133, 0}, {254, 340});
  unit.backPanel2 = HouseCard(place, manager, kTarnwick, {133, 0}, {254, 340});
  GameObject* ad = Make(place, "AdPanel", {}, size);
  Picture(ad, "panel", Color::Hex(colors::kInset));
  unit.adNativePanel = ad;
  unit.adIcon = PictureNode(ad, "AdIcon", sp::Icon("gift"), {-200, 118}, {84, 84});
  unit.adChoices = PictureNode(ad, "AdChoices", sp::Icon("info"), {238, 148}, {32, 32});
  unit.adHeadline = Label(ad, "Headline", {30, 134}, {340, 40}, 30, kInk);
  unit.adHeadline->alignment = engine::TextAlign::Left;
  unit.adAdvertiser = Label(ad, "Advertiser", {30, 98}, {340, 30}, 22, Color::Hex(colors::kSubtle));
  unit.adAdvertiser->alignment = engine::TextAlign::Left;
  // The main picture keeps its shape on a light backdrop; until an ad brings one, the game's art.
  PictureNode(ad, "AdImageBack", "panel/small", {0, -8}, {480, 160}, Color::Hex(0xE9DCC3));
  unit.adImage = PictureNode(ad, "AdImage", sp::Hex(10), {0, -8}, {440, 144});
  unit.adImage->preserveAspect = true;
  unit.adBody = Label(ad, "Body", {-70, -126}, {330, 56}, 22, kInk);
  unit.adBody->alignment = engine::TextAlign::Left;
  GameObject* cta = Make(ad, "CallToAction", {170, -126}, {150, 60});
  Picture(cta, "button/blue");
  unit.adCallToAction = Label(cta, "Text", {0, 2}, {136, 44}, 24, kWhite, 2);
  // Inactive from the start, which leaves the house cards on view.
  ad->SetActive(false);
}

// Works on the result screen as already built, so that screen must exist first and keep the object
// names looked up here.
void Place1(UIManager& ui, NativeAdManager& manager, NativeUnit& unit) {
  // The card sits one level down, inside a child of the result screen. The parent is kept because
  // the house panel is added to it; if several children hold such a card, the last one wins.
  GameObject* panel = nullptr;
  if (ui.resultUI)
    for (GameObject* child : ui.resultUI->children())
      if (FindChild(child, "NativeAd")) panel = child;
  GameObject* card = FindChild(panel, "NativeAd");
  // Also covers a missing result screen, since the panel is then null and so is the card.
  if (!card) return;
  unit.adNativePanel = card;
  // Each view is optional: one not found under the card leaves its pointer in the unit unchanged.
  if (GameObject* icon = FindChild(card, "AdIcon")) unit.adIcon = icon->GetComponent<engine::Image>();
  if (GameObject* choices = FindChild(card, "AdChoice")) unit.adChoices = choices->GetComponent<engine::Image>();
  if (GameObject* head = FindChild(card, "HeadLine")) unit.adHeadline = head->GetComponent<engine::Text>();
  if (GameObject* body = FindChild(card, "Body")) unit.adBody = body->GetComponent<engine::Text>();
  if (GameObject* cta = FindChild(FindChild(card, "Button"), "Text")) unit.adCallToAction = cta->GetComponent<engine::Text>();
  // The house panel takes the card's position, so either can fill the same spot.
  const engine::Vec2 at = card->transform().anchoredPosition();
  GameObject* house = Make(panel, "HousePanel", at, {520, 110});
  Picture(house, "panel/small", Color::Hex(colors::kInset));
  // Strips of 254 centred at -130 and 130 leave 3 at each side of the 520 panel and 6 between
  // them.
  HouseStrip(house, manager, kQuillmere, {-130, 0}, {254, 96});
  HouseStrip(house, manager, kTarnwick, {130, 0}, {254, 96});
  // One panel holds both strips, so backPanel2 is not set for this unit.
  unit.backPanel1 = house;
}

void Place2(UIManager& ui, NativeAdManager& manager, NativeUnit& unit) {
  if (!ui.titleUI) return;
  const Vec2 at{0, -84}, size{520, 76};
  GameObject* place = Make(ui.titleUI, "NativeAd2", at, size);
  // Just above the background: the title's loading cover lies over it.
  place->SetSiblingIndex(1);
  // The strips have the full height of the place and together span its width, with a gap of 12.
  unit.backPanel1 = HouseStrip(place, manager, kQuillmere, {-133, 0}, {254, 76});
  unit.backPanel2 = HouseStrip(place, manager, kTarnwick, {133, 0}, {254, 76});
  GameObject* ad = Make(place, "AdPanel", {}, size);
  Picture(ad, "panel/small", Color::Hex(colors::kPanel));
  unit.adNativePanel = ad;
  unit.adChoices = PictureNode(ad, "AdChoices", sp::Icon("info"), {244, 24}, {24, 24});
  unit.adHeadline = Label(ad, "Headline", {-90, 12}, {320, 36}, 26, kInk);
  unit.adHeadline->alignment = engine::TextAlign::Left;
  unit.adAdvertiser = Label(ad, "Advertiser", {-90, -20}, {320, 28}, 20, Color::Hex(colors::kSubtle));
  unit.adAdvertiser->alignment = engine::TextAlign::Left;
  GameObject* cta = Make(ad, "CallToAction", {170, -4}, {140, 56});
  Picture(cta, "button/blue");
  unit.adCallToAction = Label(cta, "Text", {0, 2}, {126, 40}, 22, kWhite, 2);
  // The strips show until this panel is switched on.
  ad->SetActive(false);
}

}  // namespace

// Fills the manager's own units in place; the order of the three calls does not matter, as each
// uses a different screen and unit.
void BuildNativePlaces(engine::Scene& scene, UIManager& ui, NativeAdManager& manager) {
  Place0(ui, manager, manager.m_NativeUnit0);
  Place1(ui, manager, manager.m_NativeUnit1);
  Place2(ui, manager, manager.m_NativeUnit2);
}

}  // namespace app
