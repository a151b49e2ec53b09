#pragma once
// The rules of the board's cells, a view over one board (nothing of its own): the neighbour
// rule, the marking of the blocks that hang from the ceiling and of those that must rise, the
// lowest half-row, and the blocks standing on the board. A board-less view (no Map) has no cells.
//
// Even columns (0, 2, 4) sit half a row higher than odd ones, so their side neighbours share
// their row number upward and the odd columns' share it downward.
#include <vector>

#include "board/BoardBlock.h"
#include "data/GameTypes.h"

class Hexagon;
class Map;
class MapPoint;

class BoardRules {
 public:
  explicit BoardRules(Map* map) : m_Map(map) {}

  MapPoint* Cell(int index) const;
  MapPoint* Cell(int x, int y) const;
  // The cell next to (x, y) in `direction`; nullptr off the grid.
  MapPoint* Neighbour(int x, int y, MergeCheck direction) const;

  // The connectivity steps: see MarkHanging.
  void CheckTop(int x, int y) const;
  void CheckTop2(int x, int y) const;
  void SetRightTop(int x, int y) const;
  void SetLeftTop(int x, int y) const;
  // Sets every playable cell's `top`: not a flood fill, but one downward pass, then three rounds
  // of sideways spreads and downward passes. Marking never climbs from a block to the one above
  // it; what stays unmarked rises.
  void MarkHanging() const;
  // The cells in the order their unmarked blocks rise: rows 6 down to 0, within a row columns
  // 0, 2, 4, then 1, 3.
  std::vector<MapPoint*> RiseOrder() const;
  // The lowest half-row's first cell holding a block (odd columns sit lower), as (x, y); false on
  // an empty board.
  bool LowestHalfRow(int& x, int& y) const;

  // The blocks standing on (or reserved for) the playable cells, in index order.
  std::vector<Hexagon*> Blocks() const;
  bool AnyBusy() const;
  // The blocks on occupied cells, as vorrel-sim and the tests see them.
  std::vector<BoardBlock> Resting() const;

 private:
  Map* m_Map;
};
