#pragma once
// The rank as the screens show it: "-" for no rank (-1), else the number and an English suffix
// chosen by the last decimal digit alone. That rule gives "11st", "12nd" and "13rd"; the screens
// and the tournament rows have always shown it so, and players compare the texts they see.
#include <string>

std::string GetRankText(int rank);
