/*
 * Keeps the loaded block and the next one, and turns a touch into a shot. Each frame in a shooting
 * state, Update passes the touch to HandleTouch; a drag goes through TouchMove to AcceptAim, which
 * judges the angle and has DrawLine fill currentMapPoint, movePoint and arrivalPoint. Those fields
 * outlive the drawn line, so Release and TouchUp fire from what the last aim found instead of
 * sweeping again. After a shot SetHexagon moves the pair on by one.
 */
#include "board/Shooter.h"

#include <algorithm>
#include <cmath>

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/MapPoint.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "services/BlockPalette.h"

namespace {

constexpr float kRadToDegree = 57.29578f;
constexpr int kLastPicture = 18;
// A named object rather than a temporary, because BlockSprite returns a reference to it.
const std::string kNoSprite;

int Picture(int level) { return std::clamp(level, 0, kLastPicture); }

}  // namespace

Shooter::~Shooter() = default;

void Shooter::Awake() {
  if (!m_camera) m_camera = &scene();
}

void Shooter::Update() {
  timeStamp += scene().clock().deltaTime();
  // The dots' offset wraps at one spacing, so the crawl looks endless: at 1.3 seconds it is 0.3.
  dotMove = std::fmod(timeStamp, kDotSpacing);
  if (scene().input().GetKeyDown(engine::Key::R)) SetHexagon();
  const GameState state = Game().State();
  if (state == GameState::FIRSTSHOOT || state == GameState::SHOOT)
    HandleTouch();
  else
    ClearLine();
}

// ---- the pair --------------------------------------------------------------------------------

void Shooter::Init() {
  if (nextNum == -1)
    SetHexagon();
  else
    ShowPair();
}

void Shooter::SetHexagon() {
  const GameManager& gm = Game();
  if (gm.TutorialPlay()) {
    // The first lesson fires 2s, the second 8s.
    const int level = gm.TutorialState() == 0 ? 0 : 2;
    currentNum = nextNum = level;
    hasCoin = false;
  } else {
    // The order and number of draws are part of a seeded deal: next block, then coin, preceded by
    // one extra draw when no next block is stored. Adding or reordering a draw changes every later
    // pair from the same seed. The tutorial branch draws nothing.
    engine::Random& random = deal ? *deal : scene().random();
    if (nextNum == -1) nextNum = random.Range(0, numRange);
    currentNum = nextNum;
    nextNum = random.Range(0, numRange);
    // About one block in 200 carries a coin.
    hasCoin = random.Range(0, 1000) < 5;
  }
  if (coinImg) coinImg->SetActive(hasCoin);
  ShowPair();
}

// Blanks the display only: the stored levels and hasCoin stay. ShowPair brings back pictures and
// numbers, but the coin is switched on again only in SetHexagon.
void Shooter::HidePair() {
  if (coinImg) coinImg->SetActive(false);
  if (currentBlockImg) currentBlockImg->sprite = kNoSprite;
  if (currentBlockTxtTmp) currentBlockTxtTmp->text.clear();
  if (nextBlockImg) nextBlockImg->sprite = kNoSprite;
  if (nextBlockTxtTmp) nextBlockTxtTmp->text.clear();
}

void Shooter::ShowPair() {
  currentShowNum = ShowNum(currentNum);
  nextShowNum = nextNum < 0 ? 0 : ShowNum(nextNum);
  if (currentBlockRectTran) {
    // The loaded block slides up into the launcher.
    scene().tweens().Kill(currentBlockRectTran);
    currentBlockRectTran->SetAnchoredPosition({0, -120});
    engine::DOAnchorPos(*currentBlockRectTran, {0, 0}, 0.2f);
  }
  if (currentBlockImg) currentBlockImg->sprite = BlockSprite(currentNum);
  // The numbers take the board's block text colours: white on a light block does not read.
  if (currentBlockTxtTmp) {
    currentBlockTxtTmp->text = std::to_string(currentShowNum);
    currentBlockTxtTmp->color = palette::BlockTextColor(currentNum);
  }
  if (nextBlockImg) nextBlockImg->sprite = BlockSprite(std::max(nextNum, 0));
  if (nextBlockTxtTmp) {
    nextBlockTxtTmp->text = std::to_string(nextShowNum);
    nextBlockTxtTmp->color = palette::BlockTextColor(std::max(nextNum, 0));
  }
}

void Shooter::Clear() {
  deal = nullptr;
  // Makes the next Init draw a fresh pair instead of showing the stored one.
  nextNum = -1;
  numRange = kStartNumRange;
  if (currentBlockRectTran) {
    // A slide cut short would leave the block below the launcher, half off the screen.
    scene().tweens().Kill(currentBlockRectTran);
    currentBlockRectTran->SetAnchoredPosition({0, 0});
  }
  ClearLine();
}

const std::string& Shooter::BlockSprite(int level) const {
  const std::vector<std::string>& sprites = Game().Look().blockSprites;
  if (sprites.empty()) return kNoSprite;
  // Limited twice, by the last picture and by the list's length: level 25 becomes 18, and with ten
  // sprites index 9.
  return sprites[std::min(static_cast<size_t>(Picture(level)), sprites.size() - 1)];
}

// ---- touch -----------------------------------------------------------------------------------

bool Shooter::TouchHintShown() const {
  const engine::Image* hint = Game().Places().touchImage;
  return hint && hint->gameObject()->activeSelf();
}

void Shooter::SetTouchHint(bool shown) {
  if (engine::Image* hint = Game().Places().touchImage) hint->gameObject()->SetActive(shown);
}

void Shooter::HandleTouch() {
  const GameManager& gm = Game();
  const bool tutorial = gm.TutorialPlay();
  const engine::Input& input = scene().input();
  if (input.touchCount() == 0) {
    if (TouchHintShown() && gm.Places().touchTran) {
      // With no finger down, the line points from the launcher to the hint's target. Only
      // direction is set; degree and canShoot keep their values.
      direction = (gm.Places().touchTran->position() - transform().position()).Normalized();
      DrawLine();
    } else if (tutorial) {
      ClearLine();
    }
    return;
  }
  const engine::Touch& touch = input.GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began && scene().events().IsPointerOverGameObject()) {
    // Latched until this touch ends, so a finger that slides off a control onto the board neither
    // aims nor fires.
    uiTouch = true;
    if (!tutorial && TouchHintShown()) {
      SetTouchHint(false);
      ClearLine();
    }
  }
  if (uiTouch) {
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
      uiTouch = false;
    // Also returns in the frame that resets the flag, so lifting the finger does not reach
    // Release.
    return;
  }
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // A new drag keeps nothing of an earlier aim (the hint's included).
      ClearLine();
      [[fallthrough]];
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      if (!tutorial && TouchHintShown()) SetTouchHint(false);
      TouchMove();
      break;
    case engine::TouchPhase::Ended:
      // The lifting frame does not aim again; the shot uses the aim of the last frame handled.
      Release();
      break;
    case engine::TouchPhase::Canceled:
      break;
  }
}

void Shooter::TouchMove() {
  // Outside the tutorial HandleTouch has already hidden the hint.
  if (Game().TutorialPlay()) SetTouchHint(false);
  engine::Scene& camera = m_camera ? *m_camera : scene();
  const engine::Vec2 world = camera.ScreenToWorld(scene().input().GetTouch(0).position);
  direction = (world - transform().position()).Normalized();
  // Measured from the right, counter-clockwise: a finger 1 right and 1 up gives 45, one below the
  // launcher gives a negative angle, which AcceptAim refuses.
  degree = std::atan2(direction.y, direction.x) * kRadToDegree;
  AcceptAim();
}

void Shooter::AimAt(float degrees) {
  // A finger on the board hides the hint, in the tutorial and out of it.
  if (TouchHintShown()) SetTouchHint(false);
  degree = degrees;
  direction = {std::cos(degrees * engine::kDeg2Rad), std::sin(degrees * engine::kDeg2Rad)};
  AcceptAim();
}

void Shooter::AcceptAim() {
  // Both limits are themselves refused: exactly 20 or 160 cannot fire.
  if (degree > kMinDegree && degree < kMaxDegree) {
    if (m_RefusedShown) ClearDotLine();
    // Set before DrawLine, which takes it back when the sweep ends at a cell that cannot be used.
    canShoot = true;
    DrawLine();
  } else {
    canShoot = false;
    // Must come before DrawRefusedLine: it hides every dot and resets m_RefusedShown, which would
    // wipe out the cue just drawn.
    ClearLine();
    DrawRefusedLine();
  }
}

void Shooter::Release() {
  // arrivalPoint still equal to a default Vec3 means no sweep has met the map yet.
  if (canShoot && !(arrivalPoint == Vec3{})) {
    TouchUp();
    return;
  }
  if (m_RefusedShown) ClearDotLine();
  if (Game().TutorialPlay() && !canShoot) SetTouchHint(true);
}

void Shooter::TouchUp() {
  // Removes the preview from the target cell but leaves currentMapPoint and movePoint, which the
  // shot below needs.
  ClearLine();
  if (!canShoot || !currentMapPoint || currentMapPoint->m_Hexagon || movePoint.empty()) return;
  GameManager& gm = Game();
  Game().Services().Sfx("Shoot");
  // The shot is noted and created before SetHexagon, which overwrites currentNum and hasCoin with
  // those of the next block.
  gm.Session().recorder().NoteShot(scene(), currentMapPoint->index, currentNum, direction);
  gm.CreateHexagon(currentMapPoint, currentNum, direction * (power * gm.Normal()), movePoint, hasCoin);
  SetHexagon();
}
