#pragma once
// The board's scene values in one place, with what they mean and why they are what they are.
// Canvas units are those of the 720 x 1280 reference canvas; one world unit is 128 of them.
#include "platform/Math.h"
#include "services/BlockPalette.h"

namespace app::values {

// Grid: column centres 103.92 apart with column 2 on the board's axis, rows 120 apart, even
// columns half a row higher. Row 0 of the odd columns sits at y = -360 in the board container.
constexpr float kColumnStep = 103.92f;
constexpr float kRowStep = 120;
constexpr float kEvenColumnLift = 60;
constexpr float kRowZero = -360;
constexpr float kCellRadius = 60;  // cell colliders: a ray of 1 world unit (128) reaches the neighbour
constexpr engine::Vec2 kCellPictureSize{134, 116};
constexpr float kBlockRadius = 55;  // the block's own collider (dead-line contact)
constexpr int kWidth = 5;
constexpr int kHeight = 8;

// Board container ("MapParent"), anchored at the canvas centre, 40 units below it so the
// launcher and the HUD both have room.
constexpr engine::Vec2 kBoardCentre{0, -40};

// The walls' inner faces stand where the outer columns' cell colliders end, so a block bouncing
// off them turns about over column 0 or 4, and a block rising in column 0 or 4 slides past them.
constexpr float kWallInnerX = 2 * kColumnStep + kCellRadius;
constexpr float kWallWidth = 100;
constexpr float kWallHeight = 1400;
// The ceiling bar, drawn where the (hidden) ceiling cells of row 7 are, just above row 6's tops.
constexpr float kCeilingY = 7 * kRowStep + kRowZero + 25;
// The walls' drawn faces run from the ceiling bar down to the launcher's height.
constexpr float kWallEdgeBottom = -470;
constexpr float kWallEdgeCentreY = (kCeilingY + kWallEdgeBottom) / 2, kWallEdgeHeight = kCeilingY - kWallEdgeBottom;

// The dead line: a thin trigger under row 0 that a resting odd-column block of row 0 overlaps
// (its bottom is 58 below -360), so the seventh row filled is the last.
constexpr float kDeadLineY = -405;
// The box of a block's number: the middle of the hexagon's face, clear of its slanted edges.
constexpr engine::Vec2 kBlockLabelSize{92, 50};
constexpr engine::Vec2 kDeadLineSize{560, 10};
// The warning line: the lowest drawn row's column-1 cell dips below it when the blocks reach
// row 2 (lastRow 1, its cell at -240), two rows before the dead line.
constexpr float kWarningLineY = -200;

// The launcher, at the bottom centre below the dead line.
constexpr engine::Vec2 kLauncherPosition{0, -540};
// The board, its walls, the dead line and the launcher all stand this much above the canvas's
// centre line, so the launcher clears the banner's strip along the bottom edge (app/AdView.h).
constexpr float kPlayAreaLift = 28;

// Markers of the world measures: normal = 1 world unit, radius = half a block's height.
constexpr float kNormalPointX = 128;
constexpr float kRadiusPointX = 58;

// Board lifts and drift (see docs/board-notes.md for the reasoning). The container sinks at
// downSpeed while the game waits for a shot; 724 / 12 = 60 s of stalling ends the game. A
// landing lifts it all the way back, a merge by half a row.
constexpr float kFirstUp = 724;
constexpr float kMergeUp = 60;
constexpr float kDownSpeed = 12;
// Debris falls at twice the normal gravity, out of view well within its 2 s life.
constexpr float kDebrisGravityScale = 2;
// Scale of the aiming circle against the block's radius.
constexpr float kRadiusControl = 1;

// The 19 level colours (aim dots, streaks, bursts) are the block pictures' own,
// palette::BlockColor(level), so an effect always matches its block.

}  // namespace app::values
