#pragma once
// The board: 5 columns by 8 rows of cells, counted from the bottom; row 7 is the ceiling (always
// occupied and hanging, never holding a block). index = x + y * width. Only the rows in use are
// drawn: rows lastRow to 6, where lastRow is one below the lowest block.
#include <vector>

#include "platform/Component.h"

class MapPoint;

class Map : public engine::Component {
 public:
  int width = 5;
  int height = 8;
  std::vector<MapPoint*> mapPoints;  // index order, filled by the scene
  int lastRow = 6;
  int previousLastRow = 6;

  // Coordinates and first occupancy of every cell; once, when the game controller starts.
  void SetMap();
  MapPoint* GetMapPoint(int x, int y) const;
  MapPoint* GetMapPoint(int index) const;
  // Empties the playable cells and resets the drawn rows.
  void Clear();
  // Draws rows lastRow to 6 at once.
  void DrawMap();
  // One below the lowest row holding a block (6 on an empty board, 0 at the lowest).
  int GetLastRow() const;
  // Brings the drawing in line with lastRow (recomputed first when asked), animated.
  void SetMapCloseAndOpen(bool isGetLastRow);
  void MapClose(int lastRow, int previousLastRow);
  void MapOpen(int lastRow, int previousLastRow);

  int playableCells() const { return width * (height - 1); }
};
