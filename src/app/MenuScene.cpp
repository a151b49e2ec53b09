/*
 * Builds the menu screens as object trees under one canvas: title, settings, item info, number
 * choice, item shop, login and the intro cover. Each builder makes a switched-off root, adds the
 * screen's controller to it, hands that controller the labels, pictures and buttons it has fields
 * for, and stores the root in the UIManager. Buttons look their controller up through its static
 * Instance when pressed, so a press does nothing while there is none. The entry point runs the
 * builders in stacking order and binds the back actions and links afterwards.
 */
#include "app/MenuScene.h"

#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "screens/IntroUI.h"
#include "screens/ItemInfoUI.h"
#include "screens/ItemShopUI.h"
#include "screens/LoginUI.h"
#include "screens/MenuBindings.h"
#include "screens/MenuLinks.h"
#include "screens/NumberSelectUI.h"
#include "screens/ScreenLinks.h"
#include "screens/SettingUI.h"
#include "screens/TitleUI.h"
#include "screens/UIManager.h"
#include "services/TmpLocalization.h"
#include "services/BlockPalette.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace sp = engine::sprites;

// Colours of the menus.
constexpr Color kInk{0.16f, 0.18f, 0.30f, 1};       // text on white panels
constexpr Color kLight{1, 1, 1, 1};                 // text on buttons and the background
// Also tints the loading covers of the title and the login, so what they block still shows through
// faintly.
constexpr Color kDim{0.05f, 0.06f, 0.12f, 0.72f};   // the backdrop behind pop-ups
constexpr Color kGold{1, 0.84f, 0.30f, 1};
constexpr Color kPill{0.10f, 0.12f, 0.24f, 0.55f};  // counters on the background

// The parent must already belong to a scene, since the new object is created through it. Callers
// that stretch the result over its parent pass {} for both position and size.
GameObject* Make(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* o = parent->scene().CreateObject(name, parent);
  o->transform().SetAnchoredPosition(pos);
  o->transform().SetSizeDelta(size);
  return o;
}

// `touches` is off by default so that an icon or badge lying on a button does not take the touch
// meant for the button. Pass true for buttons and for covers that must block what is beneath them.
engine::Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                       Color color = kLight, bool touches = false) {
  auto* image = Make(parent, name, pos, size)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = touches;
  return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize,
                    Color color = kLight, const std::string& text = "") {
  auto* label = Make(parent, name, pos, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->text = text;
  // Fits the text to its box, so the box given by the caller limits a long translation or a
  // growing counter.
  label->autoSize = true;
  return label;
}

// A label whose text comes from the localisation table.
TmpLocalization* Localised(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize,
                           const std::string& key, Color color = kLight, TmpFontStyle style = TmpFontStyle::None) {
  // The key doubles as the first text, so a label that has not been localised yet shows its key
  // instead of being blank.
  engine::Text* label = Label(parent, name, pos, size, fontSize, color, key);
  auto* loc = label->gameObject()->AddComponent<TmpLocalization>();
  loc->key = key;
  // The style is given to the localising component, not to the text. Labels without that
  // component, such as the logo and the shop's prices, set `materialStyle` directly.
  loc->style = style;
  return loc;
}

// A button picture that takes touches and runs `onClick`.
GameObject* Press(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                  std::function<void()> onClick) {
  // The same picture is the touch area and the button's target graphic, so it has to be made with
  // touches on. The returned object is the button itself, and callers hang its caption and icon
  // under it.
  engine::Image* image = Picture(parent, name, pos, size, sprite, kLight, true);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(std::move(onClick));
  return image->gameObject();
}

// A screen: a switched-off object over the whole canvas.
GameObject* ScreenRoot(GameObject* canvas, const std::string& name) {
  GameObject* o = canvas->scene().CreateObject(name, canvas);
  o->transform().StretchToParent();
  // Switched off before the caller adds the controller and the children, so nothing of a
  // half-built screen is shown.
  o->SetActive(false);
  return o;
}

// The dark backdrop of a pop-up; it takes the touches meant for what lies beneath.
void Backdrop(GameObject* screen) {
  engine::Image* dim = Picture(screen, "Dim", {}, {}, sp::kPanel, kDim, true);
  dim->sprite = "white";
  dim->transform().StretchToParent();
}

// A counter on a dark pill: icon and value.
engine::Text* Counter(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon,
                      GameObject** group) {
  // Icon and value are children of the pill, so switching off the object written to `group` hides
  // the whole counter. `group` may be null when the caller does not need it; the returned label is
  // the one to update with the value.
  engine::Image* pill = Picture(parent, name, pos, {250, 70}, "panel/pill", kPill);
  Picture(pill->gameObject(), "Icon", {-88, 0}, {60, 60}, sp::Icon(icon));
  if (group) *group = pill->gameObject();
  return Label(pill->gameObject(), "Value", {25, 0}, {170, 56}, 38, kLight, "0");
}

// The game's name, drawn like blocks.
void Logo(GameObject* parent, Vec2 at) {
  GameObject* logo = Make(parent, "Logo", at, {640, 360});
  // A block of level n carries the number 2^(n+1), so these four read 4, 32, 256 and 2048. For
  // level 7 the shift below is 1 << 8 = 256.
  const int levels[] = {1, 4, 7, 10};
  for (int i = 0; i < 4; ++i) {
    // The centres are 130 apart (-195, -65, 65, 195) and the blocks 124 wide, which leaves a gap
    // of 6. Odd blocks sit 20 higher than even ones.
    engine::Image* block = Picture(logo, "Block" + std::to_string(i), {-195.0f + 130 * i, i % 2 ? 78.0f : 58.0f},
                                   {124, 108}, sp::Hex(levels[i]));
    Label(block->gameObject(), "Value", {}, {110, 70}, 40, palette::BlockTextColor(levels[i]),
          std::to_string(1 << (levels[i] + 1)));
  }
  engine::Text* name = Label(logo, "Name", {0, -70}, {640, 130}, 104, kLight, "VORREL");
  name->materialStyle = 2;
  engine::Text* number = Label(logo, "Number", {0, -160}, {400, 80}, 64, kGold, "2048");
  number->materialStyle = 2;
}

// A round menu button with its caption under it.
GameObject* MenuButton(GameObject* parent, const std::string& name, Vec2 pos, const std::string& sprite,
                       const std::string& icon, const std::string& key, std::function<void()> onClick) {
  GameObject* button = Press(parent, name, pos, {150, 150}, sprite, std::move(onClick));
  Picture(button, "Icon", {0, 6}, {86, 86}, sp::Icon(icon));
  // The caption is a sibling of the button, not its child, so switching off the returned button
  // alone would leave the caption on screen. At 104 below the centre it clears the button's lower
  // edge (75) by 7, its own half height being 22.
  Localised(parent, name + "Caption", pos + Vec2{0, -104}, {200, 44}, 28, key, kLight, TmpFontStyle::Shadow);
  return button;
}

TitleUI* BuildTitle(GameObject* canvas, UIManager& ui) {
  GameObject* screen = ScreenRoot(canvas, UIManager::kTitleUI);
  auto* title = screen->AddComponent<TitleUI>();
  // Turns a TitleUI member function into a click listener, so one wrapper serves all the buttons
  // of this screen. It captures just the member pointer, not the `title` made above.
  auto on = [](void (TitleUI::*press)()) {
    return [press] {
      if (TitleUI::Instance) (TitleUI::Instance->*press)();
    };
  };
  Picture(screen, "Background", {}, {}, "bg")->transform().StretchToParent();

  // Counter writes `coinObj`, which the next two lines use as their parent, so this call has to
  // come first.
  title->coinTxt = Counter(screen, "CoinObj", {-200, 570}, "coin", &title->coinObj);
  Press(title->coinObj, "More", {112, 0}, {56, 56}, "button/green", on(&TitleUI::Coin));
  // Looks up the button made on the line before by its name; the two strings must stay the same.
  Picture(title->coinObj->Find("More"), "Plus", {}, {36, 36}, sp::Icon("plus"));
  title->rankTxt = Counter(screen, "RankObj", {200, 570}, "crown", &title->rankObj);
  // Shares the rank counter's place at {200, 570}, so the two must not be on together. The rank
  // starts on and the best score off.
  title->bestScoreTxt = Counter(screen, "BestScoreObj", {200, 570}, "star", &title->bestScoreObj);
  title->bestScoreObj->SetActive(false);

  Logo(screen, {0, 300});

  GameObject* play = Press(screen, "PlayBtn", {0, -20}, {440, 150}, "button/green", on(&TitleUI::Play));
  Picture(play, "Icon", {-140, 4}, {70, 70}, sp::Icon("play"));
  Localised(play, "Caption", {30, 4}, {260, 90}, 64, "play", kLight, TmpFontStyle::Shadow);
  // The tournament's own button, hidden by every Init; the lobby is reached from the menu row.
  GameObject* tournament = Press(screen, "TournamentBtn", {0, -200}, {360, 100}, "button/orange",
                                 on(&TitleUI::Tournament));
  Localised(tournament, "Caption", {}, {300, 70}, 40, "tournament", kLight, TmpFontStyle::Shadow);
  // It overlaps the row's tournament button, at {0, -215}, so showing it means dealing with that
  // one too. Both call the same handler.
  title->tournamentBtn = tournament;

  // The button and its caption in one group, which the title hides while it has no daily screen.
  title->dailyBtn = Make(screen, "Daily", {}, {});
  GameObject* daily = MenuButton(title->dailyBtn, "DailyBtn", {-200, -215}, "button/purple", "gift", "dailyBonus",
                                 on(&TitleUI::Daily));
  // Hung under the button at its upper right corner, so it disappears with the button, and given
  // to the title as an object of its own so it can be switched separately.
  title->dailyPs = Picture(daily, "DailyPs", {56, 56}, {54, 54}, sp::Icon("star"), kGold)->gameObject();
  MenuButton(screen, "TournamentMenuBtn", {0, -215}, "button/orange", "trophy", "tournament",
             on(&TitleUI::Tournament));
  MenuButton(screen, "RankBtn", {200, -215}, "button/blue", "crown", "ranking", on(&TitleUI::Rank));
  // The second row is 205 below the first. The first row's captions end at -215 - 104 - 22 = -341
  // and these buttons begin at -420 + 75 = -345, so there are only 4 units to spare if either row
  // moves.
  MenuButton(screen, "CoinBtn", {-200, -420}, "button/yellow", "coin", "freeCoins", on(&TitleUI::Coin));
  MenuButton(screen, "RecordBtn", {0, -420}, "button/red", "star", "records", on(&TitleUI::Record));
  MenuButton(screen, "SettingBtn", {200, -420}, "button/grey", "gear", "settings", on(&TitleUI::Setting));

  GameObject* support = Press(screen, "SupportBtn", {-220, -595}, {230, 70}, "panel/pill", on(&TitleUI::CS));
  // Press has no colour parameter and makes its picture untinted, so the pill's tint is put on
  // afterwards.
  support->GetComponent<engine::Image>()->color = kPill;
  Localised(support, "Caption", {}, {200, 50}, 28, "support");
  GameObject* link = Press(screen, "LinkBtn", {220, -595}, {230, 70}, "button/blue", on(&TitleUI::Link));
  Localised(link, "Caption", {}, {200, 50}, 28, "link");
  link->SetActive(false);
  title->linkBtn = link;

  // Made after the rest of the title so that it lies over it, and it takes touches, so no menu
  // button can be pressed while it is shown.
  engine::Image* loading = Picture(screen, "Loading", {}, {}, "white", kDim, true);
  loading->transform().StretchToParent();
  Localised(loading->gameObject(), "Caption", {}, {500, 80}, 44, "loading");
  loading->gameObject()->SetActive(false);
  title->loading = loading->gameObject();

  ui.titleUI = screen;
  return title;
}

IntroUI* BuildIntro(GameObject* canvas, UIManager& ui) {
  GameObject* screen = ScreenRoot(canvas, UIManager::kIntroUI);
  auto* intro = screen->AddComponent<IntroUI>();
  // The cover takes touches, so the screens beneath cannot be pressed while it is up.
  engine::Image* cover = Picture(screen, "Background", {}, {}, "bg", kLight, true);
  cover->transform().StretchToParent();
  Logo(screen, {0, 160});
  Localised(screen, "Loading", {0, -360}, {500, 70}, 40, "loading", kLight, TmpFontStyle::Shadow);
  ui.introUI = screen;
  return intro;
}

// A titled white pop-up panel with a close button that runs `close`.
GameObject* PopUp(GameObject* screen, Vec2 size, const std::string& titleKey, std::function<void()> close) {
  // The backdrop must be made before the panel: later siblings lie over earlier ones, and the
  // other way round it would dim the panel and take its touches.
  Backdrop(screen);
  GameObject* panel = Picture(screen, "Panel", {}, size, sp::kPanel)->gameObject();
  // The title bar straddles the panel's top edge. For a panel 880 high the edge is at 440 and the
  // bar is centred at 430, so it reaches up to 478.
  engine::Image* head = Picture(panel, "Head", {0, size.y / 2 - 10}, {size.x - 160, 96}, "button/blue");
  Localised(head->gameObject(), "Caption", {0, 4}, {size.x - 200, 70}, 44, titleKey, kLight, TmpFontStyle::Shadow);
  // Centred 30 inside the corner and 84 wide, so it sticks out 12 past the panel's edges. Its left
  // side is 72 from the panel's right edge and the title bar ends 80 from it, which keeps them 8
  // apart at any panel width.
  GameObject* x = Press(panel, "CloseBtn", {size.x / 2 - 30, size.y / 2 - 30}, {84, 84}, "button/red", std::move(close));
  Picture(x, "Icon", {}, {48, 48}, sp::Icon("close"));
  return panel;
}

SettingUI* BuildSettings(GameObject* canvas, UIManager& ui) {
  GameObject* screen = ScreenRoot(canvas, UIManager::kSettingUI);
  auto* setting = screen->AddComponent<SettingUI>();
  auto on = [](void (SettingUI::*press)()) {
    return [press] {
      if (SettingUI::Instance) (SettingUI::Instance->*press)();
    };
  };
  GameObject* panel = PopUp(screen, {600, 880}, "settings", on(&SettingUI::Exit));
  // One row per switch, with the handler and the two SettingUI fields given as member pointers, so
  // the loop below builds and wires them all alike. The handler, button field and picture field in
  // a row must belong to the same switch.
  const struct {
    const char* name;
    const char* key;
    const char* icon;
    void (SettingUI::*press)();
    GameObject* SettingUI::*button;
    SettingUI::SwitchPictures SettingUI::*pictures;
  } rows[] = {
      {"Push", "pushNotice", "bell", &SettingUI::Push, &SettingUI::pushBtn, &SettingUI::pushImg},
      {"Sfx", "sound", "sound", &SettingUI::Sfx, &SettingUI::sfxBtn, &SettingUI::sfxImg},
      {"Bgm", "music", "music", &SettingUI::Bgm, &SettingUI::bgmBtn, &SettingUI::bgmImg},
      {"Vib", "vibration", "vibrate", &SettingUI::Vib, &SettingUI::vibBtn, &SettingUI::vibImg},
  };
  // The rows land at 250, 125, 0 and -125. A fifth would land at -250 and run into the privacy
  // button, whose top is at -280 + 42 = -238, so adding a switch means moving the lower buttons.
  float y = 250;
  for (const auto& row : rows) {
    Picture(panel, std::string(row.name) + "Icon", {-220, y}, {70, 70}, sp::Icon(row.icon));
    Localised(panel, std::string(row.name) + "Caption", {-40, y}, {260, 60}, 36, row.key, kInk);
    // Built with the "on" picture whatever the saved setting is; the controller gets the button
    // and its picture set below.
    GameObject* button = Press(panel, std::string(row.name) + "Btn", {180, y}, {160, 80}, "button/green", on(row.press));
    // `->*` binds tighter than the assignment, so this stores into the field of `setting` that the
    // row names.
    setting->*row.button = button;
    // On: green and blue while pressed; off: grey and darker while pressed.
    setting->*row.pictures = {"button/green", "button/blue", "button/grey", "button/purple"};
    y -= 125;
  }
  GameObject* privacy = Press(panel, "PrivacyBtn", {0, -280}, {440, 84}, "button/blue", on(&SettingUI::Privacy));
  Localised(privacy, "Caption", {}, {400, 60}, 34, "privacy", kLight, TmpFontStyle::Shadow);
  GameObject* terms = Press(panel, "EulaBtn", {0, -380}, {440, 84}, "button/blue", on(&SettingUI::Eula));
  Localised(terms, "Caption", {}, {400, 60}, 34, "terms", kLight, TmpFontStyle::Shadow);
  ui.settingUI = screen;
  return setting;
}

LoginUI* BuildLogin(GameObject* canvas, UIManager& ui) {
  GameObject* screen = ScreenRoot(canvas, UIManager::kLoginUI);
  auto* login = screen->AddComponent<LoginUI>();
  // Used by both the close button and OK, so the two leave the screen in the same way.
  auto exit = [] {
    if (LoginUI::Instance) LoginUI::Instance->Exit();
  };
  GameObject* panel = PopUp(screen, {600, 560}, "login", exit);
  Localised(panel, "Info", {0, 90}, {520, 130}, 34, "loginInfo", kInk);
  Localised(panel, "Later", {0, -40}, {520, 100}, 30, "loginLater", kInk);
  GameObject* ok = Press(panel, "OkBtn", {0, -185}, {300, 96}, "button/green", exit);
  Localised(ok, "Caption", {}, {260, 70}, 40, "ok", kLight, TmpFontStyle::Shadow);
  // Made last and as large as the pop-up's panel, so while shown it lies over the texts and the OK
  // button and takes their touches. Keep its size in step with the one given to PopUp.
  engine::Image* loading = Picture(panel, "LoadingPanel", {}, {600, 560}, sp::kPanel, kDim, true);
  Localised(loading->gameObject(), "Caption", {}, {500, 80}, 40, "loading");
  loading->gameObject()->SetActive(false);
  login->loadingPanel = loading->gameObject();
  ui.loginUI = screen;
  return login;
}

ItemInfoUI* BuildItemInfo(GameObject* canvas, UIManager& ui) {
  // Not made with ScreenRoot: this is a strip of 660 by 210 around y = 420 with no backdrop, so
  // the rest of the canvas stays visible and within reach while it is open.
  GameObject* screen = canvas->scene().CreateObject(UIManager::kItemInfoUI, canvas);
  screen->transform().SetAnchoredPosition({0, 420});
  screen->transform().SetSizeDelta({660, 210});
  screen->SetActive(false);
  auto* info = screen->AddComponent<ItemInfoUI>();
  Picture(screen, "Panel", {}, {660, 210}, sp::kPanel);
  info->iconImg = Picture(screen, "Icon", {-240, 0}, {130, 130}, sp::Icon("hammer"));
  // The hammer's picture comes first and the changer's second. The icon, name and description are
  // all built with the hammer's content, so a change of item has to replace all three.
  info->iconImgs = {sp::Icon("hammer"), sp::Icon("changer")};
  info->nameTmp = Localised(screen, "Name", {50, 50}, {420, 56}, 38, "colorHammer", kInk);
  info->nameTmp->change = true;
  info->infoTmp = Localised(screen, "Info", {50, -35}, {440, 100}, 26, "hammerInfo", kInk);
  info->infoTmp->change = true;
  GameObject* x = Press(screen, "CloseBtn", {300, 75}, {72, 72}, "button/red", [] {
    if (ItemInfoUI::Instance) ItemInfoUI::Instance->Exit();
  });
  Picture(x, "Icon", {}, {40, 40}, sp::Icon("close"));
  ui.itemInfoUI = screen;
  return info;
}

NumberSelectUI* BuildNumberSelect(GameObject* canvas, UIManager& ui) {
  GameObject* screen = canvas->scene().CreateObject(UIManager::kNumberSelectUI, canvas);
  // Only the size is set, so this too covers just a strip of the canvas, and there is neither a
  // backdrop nor a close button.
  screen->transform().SetSizeDelta({500, 130});
  screen->SetActive(false);
  auto* choice = screen->AddComponent<NumberSelectUI>();
  // Made before the panel and the buttons, so the ring lies beneath them.
  choice->selectImg = Picture(screen, "SelectImg", {}, {150, 150}, "ring", kGold)->gameObject();
  Picture(screen, "Panel", {}, {500, 130}, "panel/pill", kLight);
  // The index i ties four things together: the block picture's level, the number passed to
  // SelectNumber, the slot in `changeBtn` and the printed value. The centres run from -180 to 180
  // in steps of 120.
  for (int i = 0; i < 4; ++i) {
    GameObject* button = Press(screen, "ChangeBtn" + std::to_string(i), {-180.0f + 120 * i, 0}, {106, 92},
                               sp::Hex(i), [i] {
                                 // `i` is captured by value, because the loop variable is gone by
                                 // the time the button is pressed.
                                 if (NumberSelectUI::Instance) NumberSelectUI::Instance->SelectNumber(i);
                               });
    // 2 << i gives 2, 4, 8 and 16, the same level-to-number rule as in the logo.
    Label(button, "Value", {}, {96, 56}, 32, kLight, std::to_string(2 << i))->materialStyle = 1;
    choice->changeBtn[static_cast<size_t>(i)] = button;
  }
  ui.numberSelectUI = screen;
  return choice;
}

// One item's row of the shop: picture, name, count, the three offers and the free one.
void ShopRow(GameObject* panel, const std::string& name, float y, const std::string& icon, const std::string& key,
             int (*price)(int), void (ItemShopUI::*buy)(int), void (ItemShopUI::*free)(), engine::Text** count,
             GameObject** freeButton) {
  // Both items share this layout; the price function and the two purchase handlers arrive as
  // pointers. The count label and the free button go back through `count` and `freeButton`, which
  // are written without a check and so must not be null.
  GameObject* row = Picture(panel, name, {0, y}, {600, 330}, "panel/small", Color{0.93f, 0.95f, 1, 1})->gameObject();
  Picture(row, "Icon", {-220, 80}, {110, 110}, sp::Icon(icon));
  Localised(row, "Name", {-45, 100}, {230, 56}, 34, key, kInk);
  *count = Label(row, "Count", {-45, 50}, {230, 50}, 34, kInk, "0");
  *freeButton = Press(row, "Free", {200, 80}, {170, 110}, "button/purple", [free] {
    // The parentheses around the member access are needed, since a call binds tighter than `->*`.
    if (ItemShopUI::Instance) (ItemShopUI::Instance->*free)();
  });
  Picture(*freeButton, "Icon", {-42, 4}, {58, 58}, sp::Icon("ad"));
  Localised(*freeButton, "Caption", {28, 4}, {90, 50}, 30, "free", kLight, TmpFontStyle::Shadow);
  const int counts[] = {1, 3, 10};
  for (int i = 0; i < 3; ++i) {
    // A copy for the listener, which outlives both the loop and the `counts` array.
    const int n = counts[i];
    // The offers are centred at -190, 0 and 190 and are 176 wide, which leaves 14 between them.
    // The pack size is part of the object's name: Buy1, Buy3 and Buy10.
    GameObject* offer = Press(row, "Buy" + std::to_string(n), {-190.0f + 190 * i, -80}, {176, 130}, "button/green",
                              [buy, n] {
                                if (ItemShopUI::Instance) (ItemShopUI::Instance->*buy)(n);
                              });
    Label(offer, "Count", {0, 28}, {150, 50}, 36, kLight, "x" + std::to_string(n))->materialStyle = 1;
    Picture(offer, "Coin", {-44, -26}, {40, 40}, sp::Icon("coin"));
    // The price function is asked once, with the pack size, while the screen is built; the label
    // is not kept, so a price that changed later would not show here.
    Label(offer, "Price", {18, -26}, {100, 44}, 30, kLight, std::to_string(price(n)))->materialStyle = 1;
  }
}

ItemShopUI* BuildItemShop(GameObject* canvas, UIManager& ui) {
  GameObject* screen = ScreenRoot(canvas, UIManager::kItemShopUI);
  auto* shop = screen->AddComponent<ItemShopUI>();
  GameObject* panel = PopUp(screen, {660, 920}, "itemShop", [] {
    if (ItemShopUI::Instance) ItemShopUI::Instance->Exit();
  });
  // The pill spans 294 to 366 in height, just above the first item's row, whose top is at 110 +
  // 165 = 275.
  engine::Image* coins = Picture(panel, "Coins", {0, 330}, {300, 72}, "panel/pill", kPill);
  Picture(coins->gameObject(), "Icon", {-110, 0}, {56, 56}, sp::Icon("coin"));
  shop->coinTxt = Label(coins->gameObject(), "Value", {10, 0}, {170, 56}, 36, kLight, "0");
  GameObject* more = Press(coins->gameObject(), "More", {130, 0}, {60, 60}, "button/green", [] {
    if (ItemShopUI::Instance) ItemShopUI::Instance->Coin();
  });
  Picture(more, "Plus", {}, {36, 36}, sp::Icon("plus"));
  ShopRow(panel, "Hammer", 110, "hammer", "colorHammer", &ItemShopUI::HammerPrice, &ItemShopUI::PurchaseHammer,
          &ItemShopUI::PurchaseFreeHammer, &shop->hammerTxt, &shop->freeHammer);
  // The rows are 330 high and 360 apart, which leaves a gap of 30. This one ends at -250 - 165 =
  // -415, inside the panel's lower edge at -460, so a third row would need a taller panel.
  ShopRow(panel, "Number", -250, "changer", "numberChanger", &ItemShopUI::NumberPrice, &ItemShopUI::PurchaseNumber,
          &ItemShopUI::PurchaseFreeNumber, &shop->numberTxt, &shop->freeNumber);
  ui.itemShopUI = screen;
  return shop;
}

}  // namespace

MenuScreens BuildMenuScreens(engine::Scene& scene, GameObject* canvas, UIManager& ui) {
  (void)scene;
  MenuScreens screens;
  // All the roots hang under the same canvas and later ones lie over earlier ones, so this order
  // is also the stacking order: the shop and the login open above the title. A new screen belongs
  // before the intro.
  screens.title = BuildTitle(canvas, ui);
  screens.setting = BuildSettings(canvas, ui);
  screens.itemInfo = BuildItemInfo(canvas, ui);
  screens.numberSelect = BuildNumberSelect(canvas, ui);
  screens.itemShop = BuildItemShop(canvas, ui);
  screens.login = BuildLogin(canvas, ui);
  // The cover lies over everything while the app logs in.
  screens.intro = BuildIntro(canvas, ui);
  // The binding comes after all the builders, when the UIManager holds every root built here. The
  // back actions go into the UIManager's own operations, while the other two calls fill link
  // objects looked up for this scene.
  BindMenuBackActions(ui.operations);
  BindMenuScreenLinks(ScreenLinks::Of(scene));
  BindMenuLinks(MenuLinks::Of(scene));
  return screens;
}

}  // namespace app
