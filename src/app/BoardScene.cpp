/*
 * Builds the playing field by code and hands the finished parts to its controller, GameManager.
 * The cells, walls, dead line and warning come first, then the launcher, the HUD and one template
 * for each kind of block and effect; the controller's references and values are filled last, when
 * the objects they point to exist. The Make functions each build one object with its component's
 * pointers set, and Template wraps them so that more copies can be made from the same function.
 * The order matters where a later part needs an earlier one, as the launcher's preview needs the
 * HUD.
 */
#include "app/BoardScene.h"

#include <string>

#include "app/LauncherScene.h"
#include "app/SceneValues.h"
#include "app/screens/Pulse.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/BuildGameUI.h"
#include "board/BreakHexagon.h"
#include "board/DeadLine.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/PoolManager.h"
#include "board/effects/CoinEffect.h"
#include "board/effects/ComboEffect.h"
#include "board/effects/ComboTxtEffect.h"
#include "board/effects/GlowEffect.h"
#include "board/effects/MergeEffect.h"
#include "board/effects/ScoreEffect.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Sprites.h"
#include "screens/GameManagerControl.h"
#include "services/BlockPalette.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace v = values;

// The common start of the board's labels. Callers adjust the returned text: BlockNumber turns on
// auto size, and MakeScoreEffect replaces the material style.
engine::Text* Label(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, float fontSize) {
  auto* t = kit::Make(parent, name, pos, size)->AddComponent<engine::Text>();
  t->fontSize = fontSize;
  t->materialStyle = 1;
  return t;
}

// A block's number, shrunk as needed to stay inside the hexagon's face.
engine::Text* BlockNumber(engine::Scene& s, GameObject* parent) {
  engine::Text* t = Label(s, "Num", parent, {}, v::kBlockLabelSize, 40);
  t->autoSize = true;
  t->fontSizeMin = 18;
  return t;
}

// Turns a cell's column and row into its place in the container. Column 2 is the middle, at x = 0,
// and even columns are shifted by kEvenColumnLift so that neighbouring columns interlock like a
// honeycomb. Cell (1, 3) lies at x = -kColumnStep, y = 3 * kRowStep + kRowZero; its neighbour (2,
// 3) lies at x = 0 and has the lift added.
Vec2 CellPosition(int x, int y) {
  return {(x - 2) * v::kColumnStep, y * v::kRowStep + (x % 2 == 0 ? v::kEvenColumnLift : 0) + v::kRowZero};
}

// A block: picture, value label, coin marker, and the changer's highlight.
GameObject* MakeHexagon(GameObject* parent) {
  engine::Scene& s = parent->scene();
  GameObject* o = kit::Make(parent, "Hexagon", {}, v::kCellPictureSize);
  o->tag = "Hexagon";
  auto* h = o->AddComponent<Hexagon>();
  h->m_rectTran = &o->transform();
  h->m_Img = o->AddComponent<engine::Image>();
  h->m_Img->raycastTarget = false;
  h->eventTrigger = &engine::EventTrigger::On(*o);
  h->m_TxtTmp = BlockNumber(s, o);
  auto* coin = kit::Make(o, "Coin", {40, 36}, {36, 36})->AddComponent<engine::Image>();
  coin->sprite = engine::sprites::Icon("coin");
  coin->raycastTarget = false;
  // The coin marker and the highlight below both start hidden, so a fresh block shows its picture
  // and number alone.
  coin->gameObject()->SetActive(false);
  h->coinImg = coin;
  h->effect = kit::Make(o, "Effect", {}, {150, 132});
  h->effect->AddComponent<engine::Image>()->sprite = "glow";
  h->effect->SetActive(false);
  h->m_rb = o->AddComponent<engine::Rigidbody2D>();
  // A kinematic body ignores gravity and forces, so a block moves when code moves it. The debris
  // of MakeBreakHexagon is left to gravity instead.
  h->m_rb->bodyType = engine::BodyType::Kinematic;
  h->m_col = o->AddComponent<engine::CircleCollider2D>();
  h->m_col->radius = v::kBlockRadius;
  return o;
}

// A falling piece of a broken block. It looks like a block of the same size but is given no
// collider here, so it has nothing to strike cells or walls with as it drops.
GameObject* MakeBreakHexagon(GameObject* parent) {
  engine::Scene& s = parent->scene();
  GameObject* o = kit::Make(parent, "BreakHexagon", {}, v::kCellPictureSize);
  auto* b = o->AddComponent<BreakHexagon>();
  b->m_Img = o->AddComponent<engine::Image>();
  b->m_Img->raycastTarget = false;
  b->m_TxtTmp = BlockNumber(s, o);
  b->m_rb = o->AddComponent<engine::Rigidbody2D>();
  b->m_rb->gravityScale = v::kDebrisGravityScale;
  return o;
}

GameObject* MakeCoinEffect(GameObject* parent) {
  GameObject* o = kit::Make(parent, "CoinEffect", {}, {44, 44});
  o->AddComponent<CoinEffect>();
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = engine::sprites::Icon("coin");
  img->raycastTarget = false;
  return o;
}

GameObject* MakeMergeEffect(GameObject* parent) {
  GameObject* o = kit::Make(parent, "MergeEffect", {}, {24, 110});
  auto* fx = o->AddComponent<MergeEffect>();
  fx->rectTransform = &o->transform();
  fx->m_Img = o->AddComponent<engine::Image>();
  fx->m_Img->sprite = "white";
  fx->m_Img->raycastTarget = false;
  return o;
}

// A burst; `name` tells the board's (burst 1, template colour) from the HUD's (burst 2).
engine::Prefab BurstPrefab(const std::string& name, engine::Color color) {
  // The captures are copies, so the returned function owns its name and colour and can be called
  // long after BuildBoardScene has returned.
  return [=](GameObject* parent) {
    GameObject* o = kit::Make(parent, name, {}, {1, 1});
    auto* fx = o->AddComponent<ComboEffect>();
    // One burst of sparks flying out in every direction, played by the effect's Init. Units are
    // the emitter's local ones, which the effect's scale of 134 makes canvas units.
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = 0.8f;
    // With no steady rate, the sparks come from the single burst of 18 at time 0.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 18}};
    ps->shapeAngle = 180;
    // At the effect's scale of 134 these speeds are about 161 to 348 canvas units a second, so a
    // spark living the full 0.7 s flies at most about 244 units. The sizes below come to about 11
    // to 21 units.
    ps->startSpeed = {1.2f, 2.6f};
    ps->startLifetime = {0.4f, 0.7f};
    ps->startSize = {0.08f, 0.16f};
    ps->fadeOut = true;
    ps->startColor = color;
    fx->ps = ps;
    return o;
  };
}

// The words are labels; the digit picture stays clear until the painter draws digits.
GameObject* MakeComboTxtEffect(GameObject* parent) {
  engine::Scene& s = parent->scene();
  GameObject* o = kit::Make(parent, "ComboTxtEffect", {}, {420, 140});
  auto* fx = o->AddComponent<ComboTxtEffect>();
  // Each wording is a group of its own under the root, so the effect can switch one as a whole.
  // The digit belongs to the combo group and goes on and off with it.
  fx->comboObj = kit::Make(o, "Combo", {}, {420, 140});
  Label(s, "Word", fx->comboObj, {}, {420, 140}, 84)->SetText("COMBO");
  fx->comboNum = kit::Make(fx->comboObj, "Digit", {190, 0}, {70, 90})->AddComponent<engine::Image>();
  fx->comboNum->SetColor(engine::Color::Clear());
  fx->comboNum->raycastTarget = false;
  fx->nice = kit::Make(o, "Nice", {}, {420, 140});
  Label(s, "Word", fx->nice, {}, {420, 140}, 84)->SetText("NICE!");
  fx->wonderful = kit::Make(o, "Wonderful", {}, {520, 140});
  Label(s, "Word", fx->wonderful, {}, {520, 140}, 84)->SetText("WONDERFUL!");
  // The list starts at the picture of 2: entry 0 is digit 2 and entry 1 is digit 3, so a count
  // cannot be used as the index directly.
  fx->numSprite = {"digit/2", "digit/3"};
  return o;
}

GameObject* MakeScoreEffect(GameObject* parent) {
  // The root keeps the position the effect is given, and the offset sits on the label: 60 high and
  // centred at 58, it covers 28 to 88 above that point.
  GameObject* o = kit::Make(parent, "ScoreEffect", {}, {240, 60});
  auto* fx = o->AddComponent<ScoreEffect>();
  // Over the merged block's upper edge, not on its number ("+4" on a 4 would read "+44"); it
  // rises clear of the block as the pop-up grows.
  fx->m_Txt = Label(parent->scene(), "Label", o, {0, 58}, {240, 60}, 36);
  fx->m_Txt->materialStyle = 2;
  return o;
}

GameObject* MakeGlowEffect(GameObject* parent) {
  GameObject* o = kit::Make(parent, "GlowEffect", {}, {1.5f, 1.5f});
  o->AddComponent<GlowEffect>();
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = "glow";
  img->raycastTarget = false;
  return o;
}

// Builds one specimen under the templates object and stores the function that made it in its
// Recycler. The prefab must put a Recycler, or a component derived from it, on the root object,
// because the result of GetComponent is used at once.
Recycler* Template(GameObject* templates, const engine::Prefab& prefab) {
  GameObject* o = prefab(templates);
  auto* r = o->GetComponent<Recycler>();
  r->prefab = prefab;
  return r;
}

}  // namespace

// Creates the objects in dependency order and returns the controller, which the scene owns. The
// controller still lacks the managers, the item parts and the screens; the caller supplies those
// through GameManager::Wire.
GameManager& BuildBoardScene(engine::Scene& s, GameObject* canvas) {
  GameObject* poolObj = s.CreateObject("PoolManager");
  poolObj->AddComponent<PoolManager>();

  GameObject* templates = s.CreateObject("Templates");
  // Switched off before anything is built under it, so the specimens do not show up as blocks and
  // effects on the board.
  templates->SetActive(false);

  auto* background = kit::Make(canvas, "Background", {}, {720, 1280})->AddComponent<engine::Image>();
  background->gameObject()->transform().StretchToParent();
  background->sprite = "bg";
  background->raycastTarget = false;
  // Under the cells, whose own canvases sort at -2 and -1.
  auto* backgroundCanvas = background->gameObject()->AddComponent<engine::Canvas>();
  backgroundCanvas->overrideSorting = true;
  backgroundCanvas->sortingOrder = -10;
  // The board, launcher and touch hint hang under this object and share its lift. The HUD and the
  // two measuring markers are children of the canvas and do not.
  GameObject* game = kit::Make(canvas, "Game", {0, v::kPlayAreaLift}, {720, 1280});
  auto* gm = game->AddComponent<GameManager>();
  game->AddComponent<GameManagerControl>()->Wire(*gm);  // the screens reach the controller through it

  // Board and cells.
  GameObject* board = kit::Make(game, "Board", v::kBoardCentre, {720, 1100});
  auto* map = board->AddComponent<Map>();
  map->width = v::kWidth;
  map->height = v::kHeight;
  GameObject* container = kit::Make(board, "MapParent", {}, {720, 1100});
  // Cells are made row by row, so a cell's index in mapPoints is y * kWidth + x; index kWidth + 2
  // is column 2 of row 1. Code that looks cells up by index depends on this order and on the width
  // given to the map above.
  for (int i = 0; i < v::kWidth * v::kHeight; ++i) {
    const int x = i % v::kWidth, y = i / v::kWidth;
    GameObject* cell = kit::Make(container, "MapPoint" + std::to_string(i), CellPosition(x, y), v::kCellPictureSize);
    cell->tag = "Map";
    auto* p = cell->AddComponent<MapPoint>();
    p->m_Canvas = cell->AddComponent<engine::Canvas>();
    p->m_Canvas->overrideSorting = true;
    p->m_Canvas->sortingOrder = -2;
    p->m_Img = cell->AddComponent<engine::Image>();
    p->m_Img->sprite = engine::sprites::kEmptyCell;
    p->m_Img->raycastTarget = false;
    // The fill decides how much of a cell's picture is seen: 1 is whole and 0 is nothing. A cell
    // with fill 0 still has its object, label and collider, so hiding a row does not remove it.
    p->m_Img->fillMethod = engine::FillMethod::Vertical;
    p->m_Img->fillAmount = y == v::kHeight - 2 ? 1 : 0;  // a new board shows row 6 only
    p->m_TxtTmp = BlockNumber(s, cell);
    cell->AddComponent<engine::CircleCollider2D>()->radius = v::kCellRadius;
    // A new board is empty, so every cell starts on the free layer.
    cell->layer = MapPoint::kFreeLayer;
    map->mapPoints.push_back(p);
  }

  // Ceiling, walls, dead line and warning line.
  auto* ceiling = kit::Make(container, "Ceiling", {0, v::kCeilingY}, {600, 36})->AddComponent<engine::Image>();
  // The ceiling belongs to the cells' container, so it goes wherever the container goes, while the
  // walls stay with the board. It is a picture without a collider.
  ceiling->sprite = "panel/pill";
  ceiling->SetColor(engine::Color::Hex(0x3A4266));
  for (int side : {-1, 1}) {
    // Shifting the centre outwards by half the width puts the inner face exactly at kWallInnerX on
    // either side, so the wall can be made thicker without narrowing the field.
    GameObject* wall = kit::Make(board, side < 0 ? "WallLeft" : "WallRight", {side * (v::kWallInnerX + v::kWallWidth / 2), 0}, {v::kWallWidth, v::kWallHeight});
    wall->tag = "Wall";
    // Walls share the layer of occupied cells, so a physics query on that layer can hit either.
    // The tags, "Wall" here and "Map" on the cells, tell them apart.
    wall->layer = MapPoint::kOccupiedLayer;
    wall->AddComponent<engine::BoxCollider2D>()->size = {v::kWallWidth, v::kWallHeight};
    // The wall's face, drawn where the path bounces: from the ceiling down to the launcher.
    auto* edge = kit::Make(board, side < 0 ? "WallLeftEdge" : "WallRightEdge", {side * (v::kWallInnerX + 5), v::kWallEdgeCentreY},
                           {10, v::kWallEdgeHeight})->AddComponent<engine::Image>();
    // 10 wide and centred 5 beyond kWallInnerX, the strip begins at the collider's inner face.
    edge->sprite = "panel/pill";
    edge->SetColor(engine::Color::Hex(0x9FB2FF, 0.4f));
    edge->raycastTarget = false;
  }
  GameObject* deadLine = kit::Make(board, "DeadLine", {0, v::kDeadLineY}, v::kDeadLineSize);
  deadLine->AddComponent<DeadLine>();
  auto* deadLineCol = deadLine->AddComponent<engine::BoxCollider2D>();
  deadLineCol->size = v::kDeadLineSize;
  // A trigger reports what overlaps it without stopping it, so blocks pass through the line.
  deadLineCol->isTrigger = true;
  // The line and the danger band are pictures only: a press on them aims like any other.
  auto* deadLineImg = deadLine->AddComponent<engine::Image>();
  deadLineImg->SetColor(engine::Color::Hex(0xFF4D6D, 0.6f));
  deadLineImg->raycastTarget = false;
  // A bare marker with no picture or collider: what the controller receives as waringLine is its
  // transform, so its position is what counts.
  GameObject* warningLine = kit::Make(board, "WaringLine", {0, v::kWarningLineY}, {10, 10});
  // The warning: a red band over the danger zone that pulses, the dead line itself lit bright
  // over it, and sparks rising from the line; the music plays faster meanwhile.
  GameObject* warningObj = kit::Make(board, "WaringObj", {0, v::kDeadLineY + 40}, {720, 200});
  auto* warningImg = warningObj->AddComponent<engine::Image>();
  warningImg->SetColor(engine::Color::Hex(0xFF2D55, 0.3f));
  warningImg->raycastTarget = false;
  warningObj->AddComponent<Pulse>();
  // The band is centred 40 above the dead line, so -40 brings this strip back onto the line. The
  // band itself, 200 high, reaches from 60 below the line to 140 above it.
  auto* lit = kit::PictureNode(warningObj, "Line", "panel/pill", {0, -40}, {v::kDeadLineSize.x, 14},
                               engine::Color::Hex(0xFF4D6D));
  // The strip has its own pulse between 0.6 and 1, so it stays brighter than the band, which
  // pulses with the component's default range.
  auto* litPulse = lit->gameObject()->AddComponent<Pulse>();
  litPulse->low = 0.6f;
  litPulse->high = 1;
  warningObj->SetActive(false);
  auto* line1 = kit::Make(board, "Line1", {0, v::kDeadLineY}, {560, 16})->AddComponent<engine::ParticleSystem>();
  // The sparks wait for a call to play them. They are a sibling of the warning band and not its
  // child, so hiding the band does not stop them; the controller holds both and has to handle
  // both.
  line1->playOnAwake = false;
  line1->shapeRadius = 260;
  line1->shapeAngle = 30;
  // 60 sparks a second living 0.5 to 0.9 s keep roughly 30 to 54 in the air at once. Unlike the
  // bursts, this emitter is not scaled up, so its speeds and sizes are written in canvas units.
  line1->rateOverTime = 60;
  line1->startSpeed = {60, 130};
  line1->startSize = {10, 18};
  line1->startLifetime = {0.5f, 0.9f};
  line1->startColor = engine::Color::Hex(0xFF2D55);
  line1->fadeOut = true;

  // The launcher at the bottom centre.
  GameObject* launcher = kit::Make(game, "Shooter", v::kLauncherPosition, v::kCellPictureSize);
  // The HUD does not exist yet, so the launcher is built without its next-block picture;
  // AttachNextBlock adds that further down.
  gm->m_Shooter = BuildLauncher(launcher, nullptr);

  // World-measure markers and the touch hint.
  GameObject* normalPoint = kit::Make(canvas, "NormalPoint", {v::kNormalPointX, 0}, {1, 1});
  // Both markers are children of the canvas, so the distance between them in world units follows
  // the canvas scale.
  GameObject* radiusPoint = kit::Make(canvas, "RadiusPoint", {v::kRadiusPointX, 0}, {1, 1});
  GameObject* touch = kit::Make(game, "TouchImage", {0, -420}, {160, 160});
  auto* touchImage = touch->AddComponent<engine::Image>();
  touchImage->sprite = engine::sprites::Icon("hand");
  touchImage->raycastTarget = false;
  touch->SetActive(false);

  // The HUD: score, counters, preview strip, item buttons (its own builder); the launcher's
  // next-block picture goes into its preview slot.
  GameObject* hud = BuildGameUI(s, canvas);
  AttachNextBlock(hud, gm->m_Shooter);
  // The path must match the object names BuildGameUI uses, since the icon's transform is taken
  // from the result below.
  GameObject* coinIcon = hud->Find("g_coin/CoinIcon");

  // Templates.
  gm->hexagonObj = Template(templates, MakeHexagon);
  gm->breakHexagonObj = Template(templates, MakeBreakHexagon);
  gm->mergeEffectObj = Template(templates, MakeMergeEffect);
  gm->comboEffectObj = Template(templates, BurstPrefab("ComboEffect", engine::Color::Hex(0xFFD45C)));
  gm->comboEffect2Obj = Template(templates, BurstPrefab("ComboEffect2", engine::Color::White()));
  gm->comboTxtEffectObj = Template(templates, MakeComboTxtEffect);
  gm->scoreEffectObj = Template(templates, MakeScoreEffect);
  gm->coinEffectObj = Template(templates, MakeCoinEffect);
  gm->glowEffectObj = Template(templates, MakeGlowEffect);

  // The controller's references and values.
  gm->m_Map = map;
  gm->mapParent = &container->transform();
  gm->gameUITran = &hud->transform();
  gm->coinTran = &coinIcon->transform();
  gm->waringLine = &warningLine->transform();
  gm->waringObj = warningObj;
  gm->line1 = line1;
  gm->touchImage = touchImage;
  gm->touchTran = &touch->transform();
  gm->normalPoint = &normalPoint->transform();
  gm->radiusPoint = &radiusPoint->transform();
  gm->mapSprite = engine::sprites::kEmptyCell;
  // Pictures and effect colours are added in step, so entry n of both lists belongs to the same
  // level, from 0 to 18. A new level needs an entry in each.
  for (int level = 0; level < 19; ++level) {
    gm->blockSprites.push_back(engine::sprites::Hex(level));
    gm->effectColor.push_back(palette::BlockColor(level));
  }
  for (int i = 0; i < engine::sprites::kAvatars; ++i) gm->avatarSprites.push_back(engine::sprites::Avatar(i));
  for (int i = 0; i < engine::sprites::kLevelIcons; ++i) gm->levelSprites.push_back(engine::sprites::LevelIcon(i));
  gm->firstUp = v::kFirstUp;
  gm->mergeUp = v::kMergeUp;
  gm->downSpeed = v::kDownSpeed;
  gm->radiusControl = v::kRadiusControl;
  // The same constant sized the cells, blocks and debris above, so the controller's measure agrees
  // with what is drawn.
  gm->hexagonSize = v::kCellPictureSize;
  return *gm;
}

}  // namespace app
