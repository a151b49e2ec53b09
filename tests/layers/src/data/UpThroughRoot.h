#pragma once
#include "data/../screens/Screen.h"
