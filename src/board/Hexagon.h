#pragma once
// A numbered block: the launcher's projectile and, once landed, the content of a cell. Level
// `num` shows 2^(num + 1); pictures and colours stop changing above level 18, the value does not.
//
// States: MOVE while flying to its cell or rising to a new one, MERGE while a merge step
// involves it, NONE at rest. Only resting blocks are merge partners, and only resting blocks on
// the dead line end the game.
#include <optional>
#include <vector>

#include "board/BoardLinks.h"
#include "data/GameTypes.h"
#include "board/Recycler.h"
#include "board/Vec3.h"

namespace engine {
class Image;
class Text;
class RectTransform;
class Rigidbody2D;
class CircleCollider2D;
class GameObject;
class EventTrigger;
}  // namespace engine
class MapPoint;

// What one merge step did on the board: the directions the survivor absorbed partners from (in
// the order it absorbed them), the coins it took (its partners' and its own, each worth
// Hexagon::kCoinValue) and where they fly from, and the survivor's new level and value.
struct MergeStep {
  std::vector<MergeCheck> absorbed;
  int coins = 0;
  engine::Vec2 coinFrom;
  int level = 0;
  int value = 0;
};

class Hexagon : public Recycler {
 public:
  static constexpr float kFlightSpeed = 30;  // world units per second
  static constexpr float kRiseSpeed = 15;
  static constexpr int kCoinValue = 10;

  HexagonState m_State = HexagonState::NONE;
  engine::Image* m_Img = nullptr;
  engine::Text* m_TxtTmp = nullptr;
  engine::RectTransform* m_rectTran = nullptr;
  engine::Rigidbody2D* m_rb = nullptr;
  engine::CircleCollider2D* m_col = nullptr;
  bool hasCoin = false;
  engine::Image* coinImg = nullptr;
  engine::GameObject* effect = nullptr;  // the number changer's highlight
  engine::EventTrigger* eventTrigger = nullptr;  // the items' touch handlers on the picture
  MapPoint* m_mapPoint = nullptr;
  int num = 0;
  int showNum = 2;
  int changeNum = 0;
  bool first = false;
  int x = 0, y = 0;
  bool topLeft = false, top = false, topRight = false, bottomLeft = false, bottom = false, bottomRight = false;
  int listCount = 0;
  std::vector<Vec3> movePos;

  // Handed by the scene builder to every copy the pool makes.
  void Wire(const BoardLinks& links) { m_Links.emplace(links); }

  void SetImage(int level);
  // Shows the coin marker exactly when the block carries a coin.
  void SetCoin(bool coin);
  void Shoot(const std::vector<Vec3>& list);
  void Move();
  void DeactivateRb();
  // The small bump of a shot that landed without merging.
  void SizeEffect();

  // The merge check from this block; see Hexagon_merge.cpp.
  void Merge();
  int CheckM2();
  // One merge step with the flagged partners: they leave the board, their coins and this
  // block's are taken, this block shows its new level. The controller brings the rest.
  MergeStep Change();
  // Rises to the free cell under whatever is above, for a block that no longer hangs; whether
  // it rises.
  bool FindTop();

  // Off the board (before going back to the pool): ignores touches, loses its touch handlers,
  // stops its animations and drops what they left (highlight off, label at scale 1).
  void DetachFromBoard();
  void ShowLabel(bool show);

  // Items (Hexagon_items.cpp): arm this block for the hammer or the number changer (its handler
  // list becomes that one pointer-down handler), drop its handlers, switch touch reception.
  void AddHammerListner();
  void AddNumberListner();
  void RemoveListners();
  void SetTouchable(bool touchable);

 private:
  GameManager& Game() const { return m_Links.value().game; }
  std::optional<BoardLinks> m_Links;
  void Land();
  bool& Flag(MergeCheck direction);
  // Grows and shrinks back in MERGE, then checks again from its new level.
  void PulseThenMerge();
  Hexagon* Partner(MergeCheck direction) const;
  MapPoint* FindRiseCell();
};
