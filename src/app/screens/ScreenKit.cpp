/*
 * Assembles screens from small parts, with the larger helpers built on the smaller ones: nearly
 * every node starts in Make, gains a picture, text or button, and is returned for further set-up.
 * Creation order matters, because later siblings lie above earlier ones; a pop-up therefore makes
 * its dim, then its panel, and its ribbon and close button inside that. Sizes are read when a part
 * is made, so resizing a parent afterwards does not lay its children out again. The helpers keep
 * no state between calls.
 */
#include "app/screens/ScreenKit.h"

#include "app/Controls.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprites.h"
#include "services/ButtonEventControl.h"
#include "services/TmpLocalization.h"

namespace app::kit {

// `parent` must not be null, since the scene is taken from it.
GameObject* Make(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* o = parent->scene().CreateObject(name, parent);
  o->transform().SetAnchoredPosition(pos);
  o->transform().SetSizeDelta(size);
  return o;
}

GameObject* Anchored(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* o = Make(parent, name, pos, size);
  // Anchor and pivot are the same point, so `pos` is the offset between matching points of parent
  // and object. With {0.5f, 1} and a `pos` of {0, -20}, the object's top edge hangs 20 below the
  // parent's.
  o->transform().SetAnchor(anchor);
  o->transform().SetPivot(anchor);
  return o;
}

engine::Image* Picture(GameObject* o, const std::string& sprite, Color color, bool raycast) {
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

engine::Image* PictureNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                           Color color, bool raycast) {
  return Picture(Make(parent, name, pos, size), sprite, color, raycast);
}

GameObject* ScreenObject(engine::Scene& s, GameObject* parent, const std::string& name) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform().StretchToParent();
  // Switched off before the builder adds anything to it, so the screen is never active half built.
  o->SetActive(false);
  return o;
}

engine::Image* Backdrop(GameObject* screen, Color color) {
  // No sprite: a plain fill, with no screen-sized picture to paint the first time it shows.
  engine::Image* dim = PictureNode(screen, "Dim", "", {}, {}, color, true);
  dim->transform().StretchToParent();
  return dim;
}

// The panel takes touches itself, so a tap between its buttons stops here and does not go through
// to what lies under it.
engine::Image* PanelPicture(GameObject* o) { return Picture(o, engine::sprites::kPanel, Color::Hex(colors::kPanel), true); }

GameObject* Popup(GameObject* screen, const std::string& titleKey, Vec2 pos, Vec2 size) {
  Backdrop(screen, Color::Hex(colors::kBackdrop, colors::kBackdropAlpha));
  GameObject* panel = Make(screen, "Panel", pos, size);
  PanelPicture(panel);
  if (!titleKey.empty()) Ribbon(panel, titleKey);
  return panel;
}

GameObject* Ribbon(GameObject* panel, const std::string& titleKey) {
  const Vec2 size = panel->transform().sizeDelta();
  // On a panel 600 wide the ribbon is 456 wide and ends at x = 228, while the close button starts
  // at 300 - 26 - 38 = 236. The gap is 0.12 of the panel's width less 64, so it is used up at a
  // width of about 534.
  const float width = size.x * 0.76f;  // clear of the close button in the corner
  GameObject* ribbon = Make(panel, "Ribbon", {0, size.y / 2 - 6}, {width, 88});
  Picture(ribbon, "panel/pill", Color::Hex(colors::kRibbon));
  engine::Text* title = Caption(ribbon, "Title", titleKey, {0, 3}, {width - 56, 70}, 42, Color::White(), 2);
  title->wordWrap = false;
  return ribbon;
}

engine::Button* CloseButton(GameObject* panel, const std::string& handler, Action close) {
  const Vec2 size = panel->transform().sizeDelta();
  // The centre is 26 in from both edges and half the button is 38, so it overhangs the corner by
  // 12 each way.
  return IconButton(panel, "CloseBtn", "close", {size.x / 2 - 26, size.y / 2 - 26}, {76, 76}, handler,
                    std::move(close));
}

GameObject* MenuPopup(GameObject* screen, Vec2 size, const std::string& titleKey, const std::string& closeHandler,
                      Action close) {
  GameObject* panel = Popup(screen, titleKey, {}, size);
  CloseButton(panel, closeHandler, std::move(close));
  return panel;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color,
                    int style) {
  auto* t = Make(parent, name, pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->materialStyle = style;
  t->autoSize = true;
  // A label of size 42 may shrink to 21 to fit its box, and no further.
  t->fontSizeMin = fontSize * 0.5f;
  return t;
}

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                      float fontSize, Color color, int style) {
  engine::Text* t = Label(parent, name, pos, size, fontSize, color, style);
  t->SetText(key);  // the placeholder until the table is read
  auto* loc = t->gameObject()->AddComponent<TmpLocalization>();
  loc->key = key;
  // The same style goes to the text and to its localisation, so the two agree. The cast is
  // unchecked: `style` must be a valid TmpFontStyle value.
  loc->style = static_cast<TmpFontStyle>(style);
  return t;
}

// Gives null for a null label and for one made by Label alone, which has no localisation
// component.
TmpLocalization* LocalisationOf(engine::Text* label) {
  return label ? label->gameObject()->GetComponent<TmpLocalization>() : nullptr;
}

engine::Button* ButtonNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                           const std::string& handler, Action action, std::optional<int> arg) {
  GameObject* o = Make(parent, name, pos, size);
  // The picture must take touches, or the button would never be hit; icons and captions added on
  // top leave raycasts off or are plain labels.
  engine::Image* img = Picture(o, sprite, Color::White(), true);
  engine::Button* b = BindButton(o, handler, std::move(action), arg);
  b->targetGraphic = img;
  // The press effect: the button sinks while held.
  auto* press = o->AddComponent<ButtonEventControl>();
  // The listeners hold raw pointers to the press effect and the transform. Both belong to the
  // button's own object, so they last as long as the button does.
  engine::RectTransform* rect = &o->transform();
  b->onDown.AddListener([press, rect] { press->ButtonDown(*rect); });
  b->onUp.AddListener([press, rect] { press->ButtonUp(*rect); });
  return b;
}

engine::Button* CaptionButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                              Vec2 size, const std::string& key, const std::string& handler,
                              Action action, const std::string& icon) {
  engine::Button* b = ButtonNode(parent, name, sprite, pos, size, handler, std::move(action));
  GameObject* o = b->gameObject();
  // For a 440 x 104 button with an icon, the icon is 58.24 wide and spans x = -204 to -145.76. The
  // caption gets 339.76 centred at 34.12, from -135.76 to 204: a gap of 10 after the icon and 16
  // free at each end. Without an icon the caption is centred and 408 wide.
  const float iconSize = size.y * 0.56f, pad = 16;
  float textLeft = 0;
  if (!icon.empty()) {
    PictureNode(o, "Icon", engine::sprites::Icon(icon), {-size.x / 2 + pad + iconSize / 2, 3}, {iconSize, iconSize});
    textLeft = iconSize + 10;
  }
  const float textWidth = size.x - 2 * pad - textLeft;
  Caption(o, "Text", key, {textLeft / 2, 3}, {textWidth, size.y * 0.7f}, size.y * buttons::kCaptionPerHeight,
          Color::White(), 2)
      ->wordWrap = false;
  return b;
}

engine::Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos, Vec2 size,
                           const std::string& handler, Action action) {
  return ButtonNode(parent, name, engine::sprites::Icon(icon), pos, size, handler, std::move(action));
}

engine::Text* CoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float height, float fontSize,
                         Color color) {
  GameObject* row = Make(parent, name, pos, {height * 4, height});
  // At height 50 the row is 200 wide, the coin spans x = -95 to -45 and the label -35 to 95. Left
  // alignment keeps the first digit beside the coin however long the number grows.
  PictureNode(row, "CoinIcon", engine::sprites::Icon("coin"), {-height * 1.4f, 0}, {height, height});
  engine::Text* t = Label(row, "Amount", {height * 0.6f, 0}, {height * 2.6f, height}, fontSize, color, 1);
  t->alignment = engine::TextAlign::Left;
  return t;
}

ScrollList MakeScrollList(GameObject* parent, Vec2 pos, Vec2 size) {
  ScrollList list;
  list.well = Make(parent, "List", pos, size);
  // The well's picture takes touches, so a drag that starts between rows still reaches the list.
  Picture(list.well, "panel/small", Color::Hex(colors::kInset), true);
  list.well->AddComponent<engine::RectMask>();
  list.scroll = list.well->AddComponent<engine::ScrollRect>();
  list.content = parent->scene().CreateObject("Content", list.well);
  // Anchored to both top corners, the content takes the well's width from a zero x delta. Its
  // height starts at zero and is left to whoever adds the rows.
  list.content->transform().SetAnchors({0, 1}, {1, 1});
  list.content->transform().SetPivot({0.5f, 1});
  list.content->transform().SetSizeDelta({0, 0});
  list.scroll->content = &list.content->transform();
  return list;
}

engine::Text* StatRow(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, float width,
                      const std::string& icon) {
  GameObject* row = Make(parent, name, pos, {width, 64});
  Picture(row, "panel/small", Color::Hex(colors::kInset));
  float left = 22;
  if (!icon.empty()) {
    PictureNode(row, "Icon", engine::sprites::Icon(icon), {-width / 2 + 44, 0}, {46, 46});
    left = 78;
  }
  // The caption's right edge stays at 55% of the row whether or not there is an icon; only its
  // left edge moves, from 22 to 78. At width 500 with an icon it is 197 wide and centred at -73.5,
  // spanning -172 to 25, and the icon ends 11 before it.
  engine::Text* caption = Caption(row, "Caption", key, {-width / 2 + left + (width * 0.55f - left) / 2, 0},
                                  {width * 0.55f - left, 48}, 28, Color::Hex(colors::kInk));
  caption->alignment = engine::TextAlign::Left;
  engine::Text* value = Label(row, "Value", {width * 0.25f - 10, 0}, {width * 0.45f, 48}, 32,
                              Color::Hex(colors::kInk), 0);
  value->alignment = engine::TextAlign::Right;
  // Shown until the screen writes its own figure through the returned label.
  value->SetText("0");
  return value;
}

}  // namespace app::kit
