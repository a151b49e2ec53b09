#pragma once
// The blocks' colours by level: the board's labels, the effects and the front end's block
// pictures ("hex/N") all take them from here, so a block looks the same everywhere.
#include "platform/Math.h"

namespace palette {

// Levels with a colour of their own (2 to 524288); higher levels look like the last.
constexpr int kBlockLevels = 19;

// The colour of a block of `level` (capped to 0..18). Neighbouring levels differ in hue and in
// brightness, and the block pictures add a pattern by level, so no two levels rely on hue alone.
engine::Color BlockColor(int level);
// How a block's pattern looks: 0 plain, 1 an inner ring, 2 a double ring (levels up to 1024, by
// turns), 4 a silver rim (2048 to 32768), 3 a gold rim with sparkles (65536 and up).
int BlockPattern(int level);
// The text colour of the block of `level`: white or dark brown, whichever contrasts more.
engine::Color BlockTextColor(int level);

}  // namespace palette
