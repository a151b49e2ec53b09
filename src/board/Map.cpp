/*
 * Numbers the cells, finds the lowest row to draw and animates rows in and out as that changes.
 * lastRow is the wanted state and previousLastRow the one last drawn; the difference between them
 * decides which rows move, so code that draws must bring the two together again.
 */
#include "board/Map.h"

#include "board/BoardMotion.h"
#include "board/MapPoint.h"
#include "platform/ui/Graphic.h"

void Map::SetMap() {
  for (int a = 0; a < static_cast<int>(mapPoints.size()); ++a) {
    MapPoint* p = mapPoints[a];
    // With 5 columns, index 17 becomes x 2, y 3; indices 35 to 39 are the ceiling row.
    p->x = a % width;
    p->y = a / width;
    p->index = a;
    if (a >= playableCells()) {
      p->SetUse(true);
      p->top = true;
    } else {
      p->SetUse(false);
    }
  }
  lastRow = previousLastRow = height - 2;
}

MapPoint* Map::GetMapPoint(int x, int y) const {
  // x needs its own check: x 5 in row 0 would otherwise give index 5, which is the first cell of
  // row 1.
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  return GetMapPoint(x + y * width);
}

MapPoint* Map::GetMapPoint(int index) const {
  if (index < 0 || index >= width * height || index >= static_cast<int>(mapPoints.size())) return nullptr;
  return mapPoints[index];
}

void Map::Clear() {
  for (int i = 0; i < playableCells() && i < static_cast<int>(mapPoints.size()); ++i) mapPoints[i]->Clear();
  lastRow = previousLastRow = height - 2;
}

void Map::DrawMap() {
  previousLastRow = lastRow;
  if (lastRow > height - 2) return;
  for (int y = height - 2; y >= lastRow; --y)
    for (int x = 0; x < width; ++x)
      if (MapPoint* p = GetMapPoint(x, y); p && p->m_Img) p->m_Img->fillAmount = 1;
}

int Map::GetLastRow() const {
  // Scans upwards, so the first occupied row is the lowest. A block in row 3 gives 2; starting at
  // row 1 keeps the result from dropping below 0.
  for (int row = 1; row <= height - 2; ++row)
    for (int x = 0; x < width; ++x)
      if (MapPoint* p = GetMapPoint(x, row); p && p->Use()) return row - 1;
  return height - 2;
}

void Map::SetMapCloseAndOpen(bool isGetLastRow) {
  if (isGetLastRow) lastRow = GetLastRow();
  if (lastRow == previousLastRow) return;
  if (previousLastRow < lastRow)
    MapClose(lastRow, previousLastRow);
  else
    MapOpen(lastRow, previousLastRow);
  previousLastRow = lastRow;
}

// The emptied rows close together, each the faster the more rows go (0.1 s each for three).
void Map::MapClose(int last, int previous) {
  // Needs last above previous, which the caller ensures. Going from 2 to 5 empties rows 2, 3 and
  // 4.
  const float duration = 0.3f / static_cast<float>(last - previous);
  for (int y = previous; y <= last - 1; ++y)
    for (int x = 0; x < width; ++x)
      if (MapPoint* p = GetMapPoint(x, y); p && p->m_Img) {
        BoardMotion::Stop(*p);
        BoardMotion::Fill(*p, *p->m_Img, 0, duration);
      }
}

void Map::MapOpen(int last, int previous) {
  for (int y = previous - 1; y >= last; --y)
    for (int x = 0; x < width; ++x)
      if (MapPoint* p = GetMapPoint(x, y); p && p->m_Img) {
        // Ends a fill still running on this cell before the new one starts.
        BoardMotion::Stop(*p);
        BoardMotion::Fill(*p, *p->m_Img, 1, 0.3f);
      }
}
