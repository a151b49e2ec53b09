#pragma once
// The launcher at the bottom of the board: holds the block about to be fired and the one after
// it, turns the finger into an aim, sweeps the block's circle up the board (bouncing off the
// walls) to find the cell where it would stick, previews the number there, draws the dotted
// path and fires on release.
//
// Per frame (Update): the dot phase advances; R reloads the launcher; in FIRSTSHOOT and SHOOT the
// touch is read and the aim redrawn, in any other state the line is cleared.
#include <optional>
#include <string>
#include <vector>

#include "board/BoardLinks.h"
#include "data/GameTypes.h"
#include "board/Vec3.h"
#include "platform/SingleInstance.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Touch;
}  // namespace engine

class MapPoint;

class Shooter : public engine::SingleInstance<Shooter> {
 public:
  static constexpr int kDotCount = 50;
  static constexpr int kMaxSweeps = 20;
  static constexpr float kSweepLength = 10;  // world units
  static constexpr float kCellRayLength = 1;  // world units
  static constexpr float kDotSpacing = 0.5f;  // world units
  static constexpr float kMinDegree = 20, kMaxDegree = 160;
  static constexpr int kStartNumRange = 5;
  static constexpr int kRefusedDots = 4;
  // The path's ring colour, whatever the block, and the colour of an aim that cannot fire.
  static constexpr engine::Color kAimColor{1, 1, 1, 1};
  static constexpr engine::Color kRefusedColor{1.0f, 0.36f, 0.36f, 1.0f};

  // The pair to fire.
  int numRange = kStartNumRange;
  int currentNum = 0, currentShowNum = 2;
  int nextNum = -1, nextShowNum = 0;
  bool hasCoin = false;

  // Scene settings: the loaded block's display and the next block's preview.
  engine::RectTransform* currentBlockRectTran = nullptr;
  engine::Image* currentBlockImg = nullptr;
  engine::Text* currentBlockTxtTmp = nullptr;
  engine::GameObject* coinImg = nullptr;
  engine::Image* nextBlockImg = nullptr;
  engine::Text* nextBlockTxtTmp = nullptr;
  // How a dot is made (an object with an Image); PrepareDot makes kDotCount of them.
  engine::Prefab dotPrefab;

  // The aim.
  std::vector<Vec3> movePoint;            // flight path: bounces (z 90), then the target (z 0)
  std::vector<engine::Vec2> dotPoints;    // world positions of the dots
  std::vector<engine::GameObject*> dots;  // made once, only moved, coloured, shown and hidden
  engine::Scene* m_camera = nullptr;      // turns the touch into world space
  engine::Vec2 direction{0, 1};
  float degree = 90;
  engine::Vec2 previousHitPoint;
  MapPoint* currentMapPoint = nullptr;
  MapPoint* previousMapPoint = nullptr;
  bool canShoot = false;
  Vec3 arrivalPoint;
  float timeStamp = 0;
  float dotMove = 0;
  int lineCount = 0;
  float power = 20;
  bool uiTouch = false;
  // Where the pair is drawn from: a tournament round's own source (seeded by its ticket), so
  // that nothing else drawing random numbers changes the deal; the scene's when null.
  engine::Random* deal = nullptr;

  ~Shooter() override;
  // Handed once by the scene builder.
  void Wire(const BoardLinks& links) { m_Links.emplace(links); }
  void Awake() override;
  void Update() override;

  // Shows the pair at a game's start: draws a new one when none is stored (nextNum -1).
  void Init();
  // Loads the next block and draws a new next one.
  void SetHexagon();
  // The launcher shows no pair (blank blocks) until one is dealt: a round waiting for its seed.
  void HidePair();
  void Clear();
  void PrepareDot();

  void TouchMove();
  void TouchUp();
  // Aims at `degrees` (0 right, 90 straight up) as a drag there would: hides the touch hint;
  // refused outside 20..160.
  void AimAt(float degrees);
  // What the end of a touch does: fires a valid aim; in the tutorial a refused one brings the
  // hint back.
  void Release();

  void DrawLine();
  void ClearLine();
  void SetDotPoint(engine::Vec2 start, engine::Vec2 end);
  void DrawDotLine();
  // The cue of a refused aim; it changes nothing of the aim's state.
  void DrawRefusedLine();
  bool RefusedLineShown() const { return m_RefusedShown; }
  void ClearDotLine();
  void OffDot();

  // 2 to the power level + 1, capped as a block's value is.
  static int ShowNum(int level) { return BlockValue(level); }

 private:
  GameManager& Game() const { return m_Links.value().game; }
  std::optional<BoardLinks> m_Links;
  void HandleTouch();
  void AcceptAim();
  bool KeepsTarget() const;
  void ShowPair();
  bool TouchHintShown() const;
  void SetTouchHint(bool shown);
  const std::string& BlockSprite(int level) const;
  // Shows the first `shown` dot points: the dot in `color`, its ring in `rim`, both fading
  // along the path.
  void PlaceDots(engine::Color color, engine::Color rim, size_t shown);

  std::vector<engine::Image*> m_DotImages;  // each dot's picture, found once
  std::vector<engine::Image*> m_DotRims;    // and its ring (none in a plain dot)
  std::vector<engine::Vec2> m_DotShownAt;  // where each dot was last placed
  engine::Vec2 m_DotScreen;                // the screen size they were placed on
  bool m_RefusedShown = false;
};
