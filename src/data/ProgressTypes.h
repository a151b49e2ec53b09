#pragma once
// The game's enumerations as the saved progress uses them: the board's own, whose numeric values
// are part of the saved form.
#include "data/GameTypes.h"
