#include "board/Hexagon.h"
#include "board/MapPoint.h"

// The free cell a floating block rises to: a circle of the block's radius swept straight up
// from one radius above its centre (10 world units, against "Ray"), then a ray of 1 world unit
// from the centre of what it met along the contact normal, against "Ray2". The engine's casts
// are not part of the build yet; until they are, a floating block stays where it is.
MapPoint* Hexagon::FindRiseCell() { return nullptr; }
