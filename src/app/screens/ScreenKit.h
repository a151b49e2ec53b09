#pragma once
// The one kit every screen of the scene is built with: objects, pictures, labels and localised
// captions, screen objects, pop-ups, and buttons. Positions and sizes are canvas units of the
// 720 x 1280 reference canvas, anchored at the parent's centre unless a helper says otherwise.
//
// Every button the kit makes is bound, as it is made, to the handler it runs, by screen class
// and handler name ("TitleUI.Play", "ItemShopUI.PurchaseHammer" with its count): that is how
// vorrel-sim's `press` and the tests find a control (app/Controls.h).
#include <functional>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Registry.h"

namespace engine {
class Button;
class ScrollRect;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine
class TmpLocalization;

namespace app::kit {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Action = std::function<void()>;

// The palette. Every pop-up, the game's and the menus', is one cream panel under an orange
// ribbon; the menus' names below are the same colours for the screens built with them.
namespace colors {
constexpr unsigned kInk = 0x4A3423;       // text on light panels
constexpr unsigned kPanel = 0xFFF7E8;     // pop-up panels
constexpr unsigned kInset = 0xF1E2C6;     // wells inside panels (score, coin rows)
constexpr unsigned kRibbon = 0xFF8A3D;    // title ribbons
constexpr unsigned kHudPill = 0x27305A;   // HUD counters on the dark background
constexpr unsigned kGold = 0xFFD23F;      // numbers on dark pills
constexpr unsigned kBackdrop = 0x0B0F24;  // behind pop-ups, at kBackdropAlpha
constexpr float kBackdropAlpha = 0.72f;

constexpr unsigned kSubtle = 0x7A5A3C;    // small captions on light panels (4.9:1 on kInset)

constexpr Color kMenuInk = Color::Hex(kInk);                     // text on the panels
constexpr Color kMenuDim = Color::Hex(kBackdrop, kBackdropAlpha);  // behind the pop-ups
constexpr Color kMenuGold{1, 0.84f, 0.30f, 1};
constexpr Color kMenuPill = Color::Hex(kHudPill);  // counters on a panel or the background
}  // namespace colors

// An empty object of `size` at `pos`.
GameObject* Make(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size);
// An object anchored (and pivoted) at `anchor` of its parent, e.g. {0.5f, 1} for the top edge.
GameObject* Anchored(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
// A picture on `o` itself; `raycast` makes it take touches.
engine::Image* Picture(GameObject* o, const std::string& sprite, Color color = Color::White(), bool raycast = false);
// A new object with a picture.
engine::Image* PictureNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                           Color color = Color::White(), bool raycast = false);

// A screen: named as the screen table names it, stretched over `parent`, switched off.
GameObject* ScreenObject(engine::Scene& s, GameObject* parent, const std::string& name);
// A plain fill "Dim" over the whole of `screen` that takes the touches meant for what lies
// beneath.
engine::Image* Backdrop(GameObject* screen, Color color);
// A pop-up: the backdrop, and a panel of `size` at `pos` with a ribbon carrying the caption
// `titleKey` (an empty key leaves the ribbon out). Returns the panel.
GameObject* Popup(GameObject* screen, const std::string& titleKey, Vec2 pos, Vec2 size);
// The panel picture alone on `o` (pop-ups and the panels that lie over the board).
engine::Image* PanelPicture(GameObject* o);
// The title ribbon across the top edge of `panel`.
GameObject* Ribbon(GameObject* panel, const std::string& titleKey);
// The one close button: a red round cross "CloseBtn" on the top right corner of `panel`, bound
// to `handler`.
engine::Button* CloseButton(GameObject* panel, const std::string& handler, Action close);
// A pop-up with a close button in its top right corner (the menus'), centred.
GameObject* MenuPopup(GameObject* screen, Vec2 size, const std::string& titleKey, const std::string& closeHandler,
                      Action close);

// A label (plain text) that shrinks to fit, down to half its size. `style` is the shadow style 0..3.
engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color,
                    int style = 0);
// A localised label: `key` of the localisation table, written in the device's language at Start.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                      float fontSize, Color color, int style = 0);
TmpLocalization* LocalisationOf(engine::Text* label);

// Button sizes by role. The caption's size follows the button's height alone, so buttons of a
// role side by side always write their captions at one size.
namespace buttons {
constexpr Vec2 kPrimary{440, 104};  // the screen's main action
constexpr Vec2 kPair{280, 96};      // one of two actions side by side, 12 apart at x = -146 and 146
constexpr Vec2 kQuiet{260, 76};     // a way out: close, later, give up
constexpr float kCaptionPerHeight = 0.34f;
}  // namespace buttons

// A raised button of `sprite` ("button/green" ...) that sinks while held, bound to `handler`
// (with `arg` for a handler that takes one).
engine::Button* ButtonNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                           Vec2 size, const std::string& handler, Action action, std::optional<int> arg = std::nullopt);
// A button with a localised caption (and an optional icon left of it).
engine::Button* CaptionButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                              Vec2 size, const std::string& key, const std::string& handler, Action action,
                              const std::string& icon = "");
// A round icon button (the picture itself is the button).
engine::Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos, Vec2 size,
                           const std::string& handler, Action action);
// A coin picture followed by a number label, a fifth of the coin's height apart; returns the
// label.
engine::Text* CoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float height, float fontSize,
                         Color color);
// A scrolled list: a well "List" of `size` at `pos` that clips its rows and scrolls its
// "Content", whose rows hang from its top edge.
struct ScrollList {
  GameObject* well = nullptr;
  GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};
ScrollList MakeScrollList(GameObject* parent, Vec2 pos, Vec2 size);

// A stat row inside a panel: the caption `key` on the left, the value label on the right.
engine::Text* StatRow(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, float width,
                      const std::string& icon = "");

// The component T of `screen`; nullptr without the screen, or for a stand-in object that a
// partial scene (a test's) puts in a screen's place.
template <class T>
T* FindPartOf(const GameObject* screen) {
  return screen ? screen->GetComponent<T>() : nullptr;
}
// The component T of a screen the table has built (for a pop-up, the screen it belongs to). A
// screen without one is a fault in the table: it is logged and stops the program.
template <class T>
T& PartOf(const GameObject* screen) {
  T* part = FindPartOf<T>(screen);
  if (!part) engine::Registry::Fault(engine::Registry::Name<T>() + " is not on a built screen");
  return *part;
}

// `handler` of `screen`, the component the builder has just made (or one built before it): the
// button's action holds the screen itself, which lives as long as the button does.
template <class T>
Action On(T& screen, void (T::*handler)()) {
  return [&screen, handler] { (screen.*handler)(); };
}
template <class T>
Action On(T& screen, void (T::*handler)(int), int arg) {
  return [&screen, handler, arg] { (screen.*handler)(arg); };
}

}  // namespace app::kit
