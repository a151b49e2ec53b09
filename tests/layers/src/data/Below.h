#pragma once
// Down a layer, written three ways: all allowed.
#include "../platform/Engine.h"
#include "platform/Engine.h"
#include "Beside.h"
