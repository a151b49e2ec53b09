#pragma once
// A scene to show the front end before the game's own scene exists, and to measure it: a
// background, a board of 40 cells with numbered blocks of many levels, labels in English and
// Korean, a panel, a button and icons. A tap on the board raises the block under the finger
// (or places one), so the window visibly answers the mouse.
#include <vector>

#include "platform/Math.h"

namespace engine {
class AudioBackend;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace desktop {

struct DemoOptions {
  int blocks = 14;   // blocks placed on the 40 cells, from the top row down
  int labels = 4;    // extra labels around the board
  engine::AudioBackend* audio = nullptr;  // plays a sound on taps when set
};

struct DemoScene {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* board = nullptr;
  std::vector<engine::GameObject*> cells;   // 40, index y * 5 + x
  std::vector<engine::GameObject*> blocks;  // one per cell, inactive where empty
  engine::Text* english = nullptr;
  engine::Text* korean = nullptr;
  engine::Text* taps = nullptr;
};

// The canvas position of board cell (x, y) in the board container.
engine::Vec2 DemoCellPosition(int x, int y);
DemoScene BuildDemoScene(engine::Scene& scene, const DemoOptions& options = {});
// Every sprite recipe with its name: `page` 0 the blocks and icons, 1 the avatars and level
// icons, 2 panels, buttons, shapes, particles and digits.
void BuildSpriteGallery(engine::Scene& scene, int page);
// A pop-up over the demo: a shade over everything, a panel with a title, a text, a coin reward
// and two buttons.
void AddDemoPopup(engine::Scene& scene, DemoScene& demo);
// Shows a block of `level` (or none for a negative level) on cell `index`.
void SetDemoBlock(DemoScene& demo, int index, int level);

}  // namespace desktop
