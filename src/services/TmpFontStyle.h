#pragma once
// A label's text style: the index of the font material to use.
enum class TmpFontStyle { None = 0, Shadow = 1, Shadow2 = 2, Shadow3 = 3 };
