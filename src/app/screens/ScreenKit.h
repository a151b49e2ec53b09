#pragma once
// The pieces every screen of the scene is made of: full-screen screen objects, dimmed pop-up
// backdrops, panels with a title ribbon, localised captions, number labels, icon and caption
// buttons. Positions and sizes are canvas units of the 720 x 1280 reference canvas, anchored at
// the parent's centre unless a helper says otherwise.
#include <functional>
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

using engine::GameObject;
using engine::Vec2;

// The palette of the screens.
namespace colors {
constexpr unsigned kInk = 0x4A3423;       // text on light panels
constexpr unsigned kPanel = 0xFFF7E8;     // pop-up panels
constexpr unsigned kInset = 0xF1E2C6;     // wells inside panels (score, coin rows)
constexpr unsigned kRibbon = 0xFF8A3D;    // title ribbons
constexpr unsigned kHudPill = 0x27305A;   // HUD counters on the dark background
constexpr unsigned kGold = 0xFFD23F;      // numbers on dark pills
}  // namespace colors

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size);
// A node anchored (and pivoted) at `anchor` of its parent, e.g. {0.5f, 1} for the top edge.
GameObject* Anchored(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
engine::Image* Picture(GameObject* o, const std::string& sprite, engine::Color color = engine::Color::White(),
                       bool raycast = false);
engine::Image* PictureNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                           engine::Color color = engine::Color::White());

// A screen: named as the screen table, stretched over `parent`, inactive.
GameObject* ScreenObject(engine::Scene& s, GameObject* parent, const std::string& name);
// A pop-up: the screen with a dark backdrop that swallows touches, and a panel of `size` at
// `pos` with a ribbon carrying the caption `titleKey`. Returns the panel.
// An empty `titleKey` leaves the ribbon out.
GameObject* Popup(GameObject* screen, const std::string& titleKey, Vec2 pos, Vec2 size);
// The title ribbon across the top edge of `panel`.
GameObject* Ribbon(GameObject* panel, const std::string& titleKey);

// A label (plain text). `style` is the shadow style 0..3.
engine::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize,
                    engine::Color color, int style = 0);
// A localised label: `key` of the localisation table, written in the device's language at Start.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
                      float fontSize, engine::Color color, int style = 0);
TmpLocalization* LocalisationOf(engine::Text* label);

// A raised button of `sprite` ("button/green" ...), bound to `handler` (screen class and handler
// name, as the simulator presses it).
engine::Button* ButtonNode(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                           Vec2 size, const std::string& handler, std::function<void()> action);
// A button with a localised caption (and an optional icon left of it).
engine::Button* CaptionButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                              Vec2 size, const std::string& key, const std::string& handler,
                              std::function<void()> action, const std::string& icon = "");
// A round icon button (the picture itself is the button).
engine::Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Vec2 pos, Vec2 size,
                           const std::string& handler, std::function<void()> action);
// A coin picture followed by a number label; returns the label.
engine::Text* CoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float height, float fontSize,
                         engine::Color color);
// A two-line stat row inside a panel: the caption `key` on the left, the value label on the right.
engine::Text* StatRow(GameObject* parent, const std::string& name, const std::string& key, Vec2 pos, float width,
                      const std::string& icon = "");

}  // namespace app::kit
