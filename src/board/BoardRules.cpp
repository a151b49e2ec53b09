/*
 * Reads the hexagonal grid through the Map's cells and writes nothing but their `top` marks.
 * Lookups go through Cell, which gives nullptr without a Map, so callers test what they get.
 * MarkHanging is the main routine: it clears the marks and rebuilds them with the four small
 * steps, each reading marks left by the one before, so their order matters. RiseOrder,
 * LowestHalfRow and the block lists only read.
 */
#include "board/BoardRules.h"

#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"

namespace {
// A null cell counts as not hanging, so neighbours off the grid need no test of their own.
bool HasTop(const MapPoint* p) { return p && p->top; }
}  // namespace

MapPoint* BoardRules::Cell(int index) const { return m_Map ? m_Map->GetMapPoint(index) : nullptr; }
MapPoint* BoardRules::Cell(int x, int y) const { return m_Map ? m_Map->GetMapPoint(x, y) : nullptr; }

MapPoint* BoardRules::Neighbour(int x, int y, MergeCheck direction) const {
  // The side columns are shifted by half a row. From (2, 3) the upper left is (1, 4) and the lower
  // left (1, 3); from (1, 3) they are (0, 3) and (0, 2).
  const bool even = x % 2 == 0;
  switch (direction) {
    case MergeCheck::TOPLEFT: return Cell(x - 1, even ? y + 1 : y);
    case MergeCheck::TOP: return Cell(x, y + 1);
    case MergeCheck::TOPRIGHT: return Cell(x + 1, even ? y + 1 : y);
    case MergeCheck::BOTTOMLEFT: return Cell(x - 1, even ? y : y - 1);
    case MergeCheck::BOTTOM: return Cell(x, y - 1);
    case MergeCheck::BOTTOMRIGHT: return Cell(x + 1, even ? y : y - 1);
  }
  return nullptr;
}

void BoardRules::CheckTop(int x, int y) const {
  MapPoint* p = Cell(x, y);
  if (!p) return;
  // Overwrites the mark in both directions, so it suits only the first pass, before any sideways
  // spread.
  p->top = p->m_Hexagon && (HasTop(Neighbour(x, y, MergeCheck::TOPLEFT)) || HasTop(Neighbour(x, y, MergeCheck::TOP)) ||
                            HasTop(Neighbour(x, y, MergeCheck::TOPRIGHT)));
}

void BoardRules::CheckTop2(int x, int y) const {
  MapPoint* p = Cell(x, y);
  if (!p) return;
  if (!p->m_Hexagon) {
    p->top = false;
    return;
  }
  // Unlike CheckTop this only adds a mark to a block and never removes one. A block marked from
  // the side may have nothing marked above it, and CheckTop would unmark it again.
  if (HasTop(Neighbour(x, y, MergeCheck::TOPLEFT)) || HasTop(Neighbour(x, y, MergeCheck::TOP)) ||
      HasTop(Neighbour(x, y, MergeCheck::TOPRIGHT)))
    p->top = true;
}

void BoardRules::SetRightTop(int x, int y) const {
  const MapPoint* p = Cell(x, y);
  if (!p || !p->top) return;
  // Only a cell holding a block takes the mark; an empty neighbour is set to false.
  for (MergeCheck d : {MergeCheck::TOPRIGHT, MergeCheck::BOTTOMRIGHT})
    if (MapPoint* n = Neighbour(x, y, d)) n->top = n->m_Hexagon != nullptr;
}

void BoardRules::SetLeftTop(int x, int y) const {
  const MapPoint* p = Cell(x, y);
  if (!p || !p->top) return;
  for (MergeCheck d : {MergeCheck::TOPLEFT, MergeCheck::BOTTOMLEFT})
    if (MapPoint* n = Neighbour(x, y, d)) n->top = n->m_Hexagon != nullptr;
}

void BoardRules::MarkHanging() const {
  // Old marks go first. Rows 0 to 6 then start unmarked, so a new mark can only come from a cell
  // above them, whose `top` is not touched here.
  for (int y = 6; y >= 0; --y)
    for (int x = 0; x < 5; ++x)
      if (MapPoint* p = Cell(x, y)) p->top = false;
  for (int y = 6; y >= 0; --y)
    for (int x = 0; x < 5; ++x) CheckTop(x, y);
  for (int round = 0; round < 3; ++round) {
    // Going left to right lets one sweep carry a mark from column 0 to column 4, as each column is
    // marked before it is read. The leftward sweep runs from column 4 for the same reason.
    for (int x = 0; x <= 3; ++x)
      for (int y = 5; y >= 1; --y) SetRightTop(x, y);
    for (int x = 4; x >= 1; --x)
      for (int y = 5; y >= 1; --y) SetLeftTop(x, y);
    for (int y = 6; y >= 0; --y)
      for (int x = 0; x < 5; ++x) CheckTop2(x, y);
  }
}

std::vector<MapPoint*> BoardRules::RiseOrder() const {
  // Even columns sit half a row higher, so this order runs strictly from the top down.
  static constexpr int kRiseColumns[] = {0, 2, 4, 1, 3};
  std::vector<MapPoint*> out;
  for (int y = 6; y >= 0; --y)
    for (int x : kRiseColumns)
      if (MapPoint* p = Cell(x, y)) out.push_back(p);
  return out;
}

bool BoardRules::LowestHalfRow(int& x, int& y) const {
  // Odd columns come first because they sit lower: with blocks at (0, 0) and (3, 0) the answer is
  // (3, 0). x and y stay as they were when nothing is found.
  static constexpr int kColumns[] = {1, 3, 0, 2, 4};
  for (int row = 0; row <= 5; ++row)
    for (int column : kColumns)
      if (const MapPoint* p = Cell(column, row); p && p->m_Hexagon) {
        x = column;
        y = row;
        return true;
      }
  return false;
}

std::vector<Hexagon*> BoardRules::Blocks() const {
  std::vector<Hexagon*> out;
  if (!m_Map) return out;
  for (int i = 0; i < m_Map->playableCells(); ++i)
    if (const MapPoint* p = Cell(i); p && p->m_Hexagon) out.push_back(p->m_Hexagon);
  return out;
}

bool BoardRules::AnyBusy() const {
  for (const Hexagon* h : Blocks())
    if (h->m_State != HexagonState::NONE) return true;
  return false;
}

std::vector<BoardBlock> BoardRules::Resting() const {
  std::vector<BoardBlock> out;
  if (!m_Map) return out;
  for (int i = 0; i < m_Map->playableCells(); ++i) {
    const MapPoint* cell = Cell(i);
    // A cell can point to a block that is only reserved for it. Use() drops those, which Blocks
    // keeps.
    if (!cell || !cell->m_Hexagon || !cell->Use()) continue;
    const Hexagon* h = cell->m_Hexagon;
    out.push_back({i, h->num, h->hasCoin, h->m_State});
  }
  return out;
}
