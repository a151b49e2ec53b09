#pragma once
#include "../screens/Screen.h"
