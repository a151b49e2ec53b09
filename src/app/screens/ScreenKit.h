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

#include "platform/Math.h"

namespace engine {
class Button;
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

// The palettes: the game's screens (warm panels, orange ribbons) and the menus (white panels,
// blue heads).
namespace colors {
constexpr unsigned kInk = 0x4A3423;       // text on light panels
constexpr unsigned kPanel = 0xFFF7E8;     // pop-up panels
constexpr unsigned kInset = 0xF1E2C6;     // wells inside panels (score, coin rows)
constexpr unsigned kRibbon = 0xFF8A3D;    // title ribbons
constexpr unsigned kHudPill = 0x27305A;   // HUD counters on the dark background
constexpr unsigned kGold = 0xFFD23F;      // numbers on dark pills
constexpr unsigned kBackdrop = 0x0B0F24;  // behind pop-ups, at kBackdropAlpha
constexpr float kBackdropAlpha = 0.72f;

constexpr Color kMenuInk{0.16f, 0.18f, 0.30f, 1};      // text on the menus' white panels
constexpr Color kMenuDim{0.05f, 0.06f, 0.12f, 0.72f};  // behind the menus' pop-ups
constexpr Color kMenuGold{1, 0.84f, 0.30f, 1};
constexpr Color kMenuPill{0.10f, 0.12f, 0.24f, 0.55f};  // counters on the background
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
// A picture "Dim" over the whole of `screen` that takes the touches meant for what lies beneath.
engine::Image* Backdrop(GameObject* screen, Color color);
// A game pop-up: the backdrop, and a panel of `size` at `pos` with a ribbon carrying the caption
// `titleKey` (an empty key leaves the ribbon out). Returns the panel.
GameObject* Popup(GameObject* screen, const std::string& titleKey, Vec2 pos, Vec2 size);
// The title ribbon across the top edge of `panel`.
GameObject* Ribbon(GameObject* panel, const std::string& titleKey);
// A menu pop-up: the menus' backdrop, a white panel of `size` with a blue head carrying
// `titleKey`, and a close button "CloseBtn" in its top right corner bound to `closeHandler`.
GameObject* MenuPopup(GameObject* screen, Vec2 size, const std::string& titleKey, const std::string& closeHandler,
                      Action close);

// A label (plain text) that shrinks to fit, down to half its size. `style` is the shadow style 0..3.
engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color,
                    int style = 0);
// A localised label: `key` of the localisation table, written in the device's language at Start.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                      float fontSize, Color color, int style = 0);
TmpLocalization* LocalisationOf(engine::Text* label);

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
// A coin picture followed by a number label; returns the label.
engine::Text* CoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float height, float fontSize,
                         Color color);
// A stat row inside a panel: the caption `key` on the left, the value label on the right.
engine::Text* StatRow(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, float width,
                      const std::string& icon = "");

// `Handler` of the live screen of class T, by the time the button is pressed (nothing while the
// scene has none).
template <class T, void (T::*Handler)()>
Action On() {
  return [] {
    if (T::Instance) (T::Instance->*Handler)();
  };
}
template <class T, void (T::*Handler)(int)>
Action On(int arg) {
  return [arg] {
    if (T::Instance) (T::Instance->*Handler)(arg);
  };
}

}  // namespace app::kit
