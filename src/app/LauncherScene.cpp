#include "app/LauncherScene.h"

#include <string>

#include "app/screens/ScreenKit.h"

#include "board/Shooter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;

// A block's picture size on the canvas, and the aim dot's.
constexpr Vec2 kBlockSize{134, 116};
constexpr Vec2 kDotSize{30, 30}, kDotCoreSize{17, 17};
// The next block's preview: a smaller block beside the launcher.
constexpr Vec2 kNextPosition{150, -20};
constexpr Vec2 kNextSize{80, 70};

engine::Image* Picture(GameObject* o) {
  auto* img = o->AddComponent<engine::Image>();
  img->raycastTarget = false;
  return img;
}

engine::Text* Label(GameObject* parent, Vec2 size, float fontSize) {
  auto* t = kit::Make(parent, "Num", {}, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->materialStyle = 1;
  t->autoSize = true;  // inside the hexagon's face
  t->fontSizeMin = fontSize / 2;
  return t;
}

// An aim dot: the block's colour inside a ring of the path's own colours.
GameObject* MakeDot(GameObject* parent) {
  GameObject* dot = kit::Make(parent, "Dot", {}, kDotCoreSize);
  Picture(dot)->sprite = "dot";
  Picture(kit::Make(dot, "Rim", {}, kDotSize))->sprite = "dot/aim";
  return dot;
}

}  // namespace

Shooter* BuildLauncher(GameObject* launcher, GameObject* nextParent) {
  auto* shooter = launcher->AddComponent<Shooter>();
  GameObject* current = kit::Make(launcher, "CurrentBlock", {0, 0}, kBlockSize);
  shooter->currentBlockRectTran = &current->transform();
  shooter->currentBlockImg = Picture(current);
  // Until a game loads a block the launcher shows an empty cell, not a bare rectangle.
  shooter->currentBlockImg->sprite = engine::sprites::kEmptyCell;
  shooter->currentBlockTxtTmp = Label(current, {92, 50}, 40);
  GameObject* coin = kit::Make(current, "Coin", {40, 36}, {36, 36});
  Picture(coin)->sprite = engine::sprites::Icon("coin");
  coin->SetActive(false);
  shooter->coinImg = coin;

  GameObject* next = kit::Make(nextParent ? nextParent : launcher, "NextBlock", kNextPosition, kNextSize);
  shooter->nextBlockImg = Picture(next);
  shooter->nextBlockTxtTmp = Label(next, {54, 32}, 26);
  next->SetActive(false);

  shooter->dotPrefab = MakeDot;
  return shooter;
}

}  // namespace app
